/*
 * Follows the web requests that lead a client into the game: a signed list of characters, an entry
 * for one of them, the launch values and finally the login on the socket. The answer of each step
 * supplies the input of the next, and addresses and keys come from the settings the sandbox wrote.
 * The helpers build the requests for both editions. Other tests alter a value between two steps,
 * use the wrong key or leave out the certificate, and expect a refusal.
 */
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <nlohmann/json.hpp>

#include "host/Concat.h"
#include "host/Url.h"
#include "sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using host::concat;
using nlohmann::json;
using Form = std::vector<std::pair<std::string, std::string>>;

// dump() would put quotes around a string, so a string is taken as it is and other values as their
// JSON text.
std::string textOf(const json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

class Web : public SandboxTest {
 protected:
  // Keeps a proxy configured on the machine out of requests meant for the local sandbox.
  Web() { network_.setProxy(QNetworkProxy::NoProxy); }

  // Gets the address, or posts the form to it. Nothing when the request fails.
  std::optional<std::string> fetch(const std::string& address, const Form& form = {}) {
    QNetworkRequest request(QUrl(QString::fromStdString(address)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QSslConfiguration tls = request.sslConfiguration();
    // Added per request to the usual authorities, so a test can withdraw it by clearing the flag.
    if (trustsSandbox_) tls.addCaCertificates(QString::fromStdString(settings_.caFile));
    request.setSslConfiguration(tls);
    const std::unique_ptr<QNetworkReply> reply(
        form.empty() ? network_.get(request)
                     : network_.post(request, QByteArray::fromStdString(host::queryString(form))));
    // The sandbox answers from this same thread, so the wait has to keep the event loop running.
    EXPECT_TRUE(waitUntil([&] { return reply->isFinished(); }));
    // Covers failed connections and HTTP error statuses alike.
    if (reply->error() != QNetworkReply::NoError) return std::nullopt;
    return reply->readAll().toStdString();
  }

  json fetchJson(const std::string& address, const Form& form = {}) {
    // A failed request becomes a JSON null, on which at() throws and so ends the test.
    return json::parse(fetch(address, form).value_or("null"));
  }

  json list(const std::string& address, const std::string& account, const std::string& signedTail) {
    // The signature covers the plain values in this fixed order, before the form is encoded. For
    // demo the text is account=demo&game_id=160&limit=0 followed by the tail, which ends with the
    // key.
    const std::string sign = md5(concat("account=", account, "&game_id=160&limit=0", signedTail));
    return fetchJson(address, {{"sign", sign},
                               {"game_id", "160"},
                               {"time", "9"},
                               {"account", account},
                               {"limit", "0"},
                               {"op_id", "592"}});
  }
  json accountList(const std::string& account, const std::string& key) {
    return list(settings_.services.accountList + "/Myserver/GetDataForMob", account, "&time=9" + key);
  }
  // Unlike accountList(), this one signs op_id too. Both send it.
  json facebookList(const std::string& account, const std::string& key) {
    return list(settings_.services.facebookList + "/mySever/getDataForMob", account,
                "&op_id=592&time=9" + key);
  }
  json roleList(const std::string& account, const std::string& key) {
    // Here the key follows an ampersand of its own, and the account is signed as user_id.
    const std::string sign = md5(concat("game_id=135&op_id=1&timeline=9&user_id=", account, "&", key));
    return fetchJson(
        settings_.services.cnRoles + "/webRole/list",
        {{"sign", sign}, {"game_id", "135"}, {"timeline", "9"}, {"user_id", account}, {"op_id", "1"}});
  }

  json enter(const std::string& serverId, const std::string& account, const std::string& token) {
    // The parameters are path segments, name and value in turn, not a query.
    return fetchJson(concat(settings_.services.accountEnter,
                            "/micro/default/GetMobEnterUrl/game_id/160/server_id/", serverId, "/app_id/",
                            settings_.account.appId, "/token/", token, "/account/", account, "/lang/en-us"));
  }
  // Names no account, only the server and the token.
  json enterCN(const std::string& serverId, const std::string& token) {
    return fetchJson(concat(settings_.services.cnEnter, "/micro/login/index?game_id=135&server_id=", serverId,
                            "&token=", token));
  }

  // Passes on all fields of the entry as they came, so the caller need not know which of them are
  // signed.
  json launch(const std::string& front, const json& entry) {
    Form query;
    for (const auto& [key, value] : entry.items()) query.emplace_back(key, textOf(value));
    return fetchJson(front + "/getflashvar?" + host::queryString(query));
  }

  // Goes from a listed character through entry to launch. A refusal at either step has no usable
  // data and throws here.
  json launchValuesOf(const json& listed) {
    const json entry = enter(listed["game_server_id"], "demo", settings_.account.token);
    return launch("http://" + textOf(listed["server_domain_name"]), entry.at("data")).at("data");
  }

  static proto::LoginReq loginWith(const json& values) {
    proto::LoginReq request;
    request.set_token(textOf(values["token"]));
    request.set_account(textOf(values["account"]));
    // Two names change on the way to the socket: sid becomes the district and adult_flag the adult
    // field. The token is copied unchanged, so it must fit these values.
    request.set_district(textOf(values["sid"]));
    request.set_adult(textOf(values["adult_flag"]));
    request.set_gametime(textOf(values["game_time"]));
    request.set_time(textOf(values["time"]));
    return request;
  }

  bool trustsSandbox_ = true;
  QNetworkAccessManager network_;
};

TEST_F(Web, LeadsFromTheServerListIntoTheGame) {
  // Reloads the settings as well, so addresses and keys must be read after this line.
  restart({.language = "de"});
  const json listed = accountList("demo", settings_.keys.signA).at("date").at(1);
  const json values = launchValuesOf(listed);
  EXPECT_EQ(values["lang"], "de");

  // Uses the port from the launch values instead of connect(), so that this step is tested too.
  TestConnection game(values["port"]);
  game.send(CMD::Login, loginWith(values));
  // The language chosen at the start must arrive both on the web and in the game.
  EXPECT_EQ(game.next(CMD::ONLINE_SCENE_NOTIFY).langnow(), "de");
  EXPECT_EQ(game.ask(CMD::GET_PLAYER_ONLINE_DATA).playerinfo().player().name(),
            listed["uname"].get<std::string>());
}

TEST_F(Web, LeadsFromTheChinaRoleListIntoTheGame) {
  restart({.isCN = true});
  const json role = roleList("novice", settings_.keys.signC).at("data").at(0);
  const json servers = fetchJson(settings_.services.cnServers + "/enter/getServerList?game_id=135&op_id=1");
  // The role's server must also appear in the list of servers, which is fetched separately.
  EXPECT_TRUE(
      std::ranges::any_of(servers, [&](const json& each) { return each["server_id"] == role["server_id"]; }));
  const json entry = enterCN(role["server_id"], settings_.account.token);
  const json values = launch(settings_.services.cnWeb, entry.at("data")).at("data");

  TestConnection game(values["port"]);
  game.send(CMD::Login, loginWith(values));
  EXPECT_EQ(game.ask(CMD::GET_PLAYER_ONLINE_DATA).playerdata().info().lv(), 4);
}

TEST_F(Web, AListedCharacterMayBeGone) {
  TestConnection& game = connect();
  // The fourth entry of the list leads to a login that succeeds without a character behind it.
  game.send(CMD::Login,
            loginWith(launchValuesOf(accountList("demo", settings_.keys.signA).at("date").at(3))));

  EXPECT_EQ(game.next(CMD::ONLINE_SCENE_NOTIFY).sceneid(), 100);
  // The heartbeats that follow every login must not raise the relogin alert over the client's own.
  EXPECT_EQ(game.statusOf(CMD::HEART_BEAT), EC::OK);
  // Commands that need a character get a code of their own, not RELOGIN.
  EXPECT_EQ(game.statusOf(CMD::NORMAL_BAG), EC::NO_PLAYER_ROLE);
}

TEST_F(Web, EachListWantsItsOwnKey) {
  const auto& keys = settings_.keys;
  // An unknown account is no error: the list is just empty.
  EXPECT_EQ(facebookList("nobody", keys.signB), json::parse(R"({"status": 0, "date": []})"));
  // These characters are encoded in the form but signed as they are, so the signature fits only if
  // the sandbox decodes them correctly.
  EXPECT_EQ(accountList("a b&c=+", keys.signA)["status"], 0);

  EXPECT_NE(accountList("demo", keys.signB).at("status"), 0);
  EXPECT_NE(facebookList("demo", keys.signA).at("status"), 0);
  // The role list reports success as 1, the other two as 0.
  EXPECT_NE(roleList("demo", keys.signA).at("status"), 1);
}

TEST_F(Web, TheListsNeedTheSandboxsCertificate) {
  trustsSandbox_ = false;
  // Without the certificate the connection fails before any answer, which fetchJson() gives as
  // null.
  EXPECT_TRUE(accountList("demo", settings_.keys.signA).is_null());
}

TEST_F(Web, RefusesAForgeryAtEveryStepOfTheRoad) {
  const json listed = accountList("demo", settings_.keys.signA).at("date").at(0);
  const std::string server = listed["game_server_id"];
  EXPECT_NE(enter(server, "demo", "guess").at("status"), 0);
  EXPECT_NE(enterCN(server, "").at("status"), 0);
  // The token is genuine but was issued for another account.
  EXPECT_NE(enter(server, "novice", settings_.account.token).at("status"), 0);

  json entry = enter(server, "demo", settings_.account.token).at("data");
  // The entry was issued for demo, so a changed account no longer fits the rest of its values.
  entry["account"] = "novice";
  EXPECT_NE(launch(settings_.services.cnWeb, entry).at("status"), 0);

  proto::LoginReq login = loginWith(launchValuesOf(listed));
  // The same exchange at the last step: the token still belongs to demo.
  login.set_account("novice");
  EXPECT_EQ(connect().statusOf(CMD::Login, login), EC::RELOGIN);
}

TEST_F(Web, ServesTheAnalyticsAndTheDataSites) {
  const std::string analytics = settings_.services.analytics + "/record_tmp.php";
  // Checks that the request succeeds, not what it returns.
  EXPECT_TRUE(fetch(analytics, {{"data", "{}"}, {"key", settings_.keys.analytics}}));
  EXPECT_FALSE(fetch(analytics, {{"data", "{}"}, {"key", "guess"}}));
  EXPECT_TRUE(fetch(settings_.services.dataSite + "/data"));
  EXPECT_TRUE(fetch(settings_.services.cnDataSite + "/gamedata"));
  // Begins like the valid path /data, so it fails only if the whole path is compared.
  EXPECT_FALSE(fetch(settings_.services.dataSite + "/database"));
}

}  // namespace
}  // namespace sandbox
