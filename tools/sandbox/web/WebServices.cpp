/*
 * Plays the web services that lead an account to the game socket. A list names its characters, an
 * entry gives out account, server and time under a signature, and launchValues checks that
 * signature and returns the login ticket with the address and port of the game. The international
 * and China services have their own lists and entries but share entryParameters and launchValues.
 * Nothing is stored between these steps: entrySignature is computed again from the values that
 * come back.
 */
#include "sandbox/web/WebServices.h"

#include <functional>
#include <nlohmann/json.hpp>

#include "host/Log.h"
#include "sandbox/Loopback.h"
#include "sandbox/game/Game.h"

namespace sandbox {
namespace {

using host::concat;
using nlohmann::json;

constexpr char kGameId[] = "160";
constexpr char kGameIdCN[] = "135";
constexpr char kOperatorId[] = "592";
constexpr char kOperatorIdCN[] = "1";

// These go into the "status" field of the JSON body and are separate from the HTTP status.
constexpr int kSuccess = 0;
constexpr int kRoleListSuccess = 1;  // the China role service alone says 1
constexpr int kRefused = -1;

constexpr char kDataSitePage[] = R"(<!doctype html>
<title>Solmere II chronicle</title>
<body style="background:#101a30;color:#e8d9a8;font-family:serif;text-align:center;padding:4em 1em">
<h1>The chronicle of Solmere II</h1>
<p>The publisher keeps the rankings and the histories of its servers here.</p>
<p>This is the sandbox, whose history begins anew with every run.</p>
)";

HttpResponse jsonResponse(const json& value) {
  // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them. The -1 keeps
  // the text on one line.
  return {.contentType = "application/json",
          .body = value.dump(-1, ' ', false, json::error_handler_t::replace)};
}

// The HTTP status stays 200, so a client learns of the refusal only from the body. The reason goes
// to the log as well.
HttpResponse refusal(std::string_view service, std::string_view reason) {
  host::logWarn("sandbox: ", service, " refused: ", reason);
  return jsonResponse({{"status", kRefused}, {"msg", reason}});
}

HttpResponse dataSite(const HttpFields&) { return {.contentType = "text/html", .body = kDataSitePage}; }

}  // namespace

// The routes hold this, so the object must outlive its servers' use of them, which it does by
// owning them. The certificate is read only while each server is being built and need not be kept.
WebServices::WebServices(const Game& game, const Certificate& certificate, int gamePort)
    : game_(game),
      gamePort_(gamePort),
      gameFront_({"GET", "/getflashvar", std::bind_front(&WebServices::launchValues, this)}) {
  const auto secure = [&](const char* setting, HttpRoute route) {
    // Builds the server inside the map, since it can be neither copied nor moved. It listens from
    // then on.
    services_.try_emplace(setting, std::move(route), &certificate);
  };
  const auto plain = [&](const char* setting, HttpRoute route) {
    services_.try_emplace(setting, std::move(route));
  };
  // Binds this and any leading arguments, which leaves the HttpFields as the one open parameter
  // that a route's function takes.
  const auto to = [this](auto method, auto... first) { return std::bind_front(method, this, first...); };
  using Self = WebServices;

  secure("account_list", {"POST", "/Myserver/GetDataForMob", to(&Self::listCharacters, Platform::Account)});
  secure("facebook_list", {"POST", "/mySever/getDataForMob", to(&Self::listCharacters, Platform::Facebook)});
  // The entry services take their values from the path:
  // "/micro/default/GetMobEnterUrl/game_id/160" gives game_id the value 160.
  plain("account_enter", {"GET", "/micro/default/GetMobEnterUrl", to(&Self::enter)});
  plain("facebook_enter", {"GET", "/mySever/getMobEnterUrl", to(&Self::enter)});
  plain("analytics", {"POST", "/record_tmp.php", to(&Self::recordLogin)});
  plain("data_site", {"GET", "/data", dataSite});

  plain("cn_servers", {"GET", "/enter/getServerList", [this](const HttpFields&) { return listServersCN(); }});
  plain("cn_roles", {"POST", "/webRole/list", to(&Self::listRolesCN)});
  plain("cn_enter", {"GET", "/micro/login/index", to(&Self::enterCN)});
  // The same handler as on gameFront_, here on a port that a setting names.
  plain("cn_web", {"GET", "/getflashvar", to(&Self::launchValues)});
  plain("cn_data_site", {"GET", "/gamedata", dataSite});
}

std::map<std::string, std::string> WebServices::addresses() const {
  std::map<std::string, std::string> addresses;
  for (const auto& [setting, server] : services_) addresses[setting] = server.address();
  return addresses;
}

// Serves both platforms, which differ in the text they sign and in the secret. An account without
// characters gets a success with an empty array.
HttpResponse WebServices::listCharacters(Platform platform, const HttpFields& form) const {
  if (form["game_id"] != kGameId || form["op_id"] != kOperatorId)
    return refusal("server list", "unknown game");
  const bool facebook = platform == Platform::Facebook;
  // The secret follows the last value with no separator. With account a, limit 5 and time 7 the
  // text is "account=a&game_id=160&limit=5&time=7" and then signA; Facebook has "&op_id=592"
  // before "&time=" and ends in signB. Order and spelling must match the client's exactly, or the
  // hashes differ.
  const std::string signedText =
      concat("account=", form["account"], "&game_id=", kGameId, "&limit=", form["limit"],
             facebook ? concat("&op_id=", kOperatorId) : "", "&time=", form["time"],
             facebook ? game_.secrets().signB : game_.secrets().signA);
  if (form["sign"] != md5(signedText)) return refusal("server list", "wrong signature");

  json characters = json::array();
  for (const Listing& listing : game_.roster().listings()) {
    if (listing.account != form["account"]) continue;
    // The domain name is the host and port of gameFront_, where launchValues answers.
    characters.push_back({{"server_name", listing.serverName},
                          {"uname", listing.character.name},
                          {"level", listing.character.level},
                          {"sex", listing.character.sex},
                          {"game_server_id", listing.serverId()},
                          {"server_domain_name", gameFront_.hostAndPort()}});
  }
  return jsonResponse({{"status", kSuccess}, {"date", characters}});  // "date" is the service's own spelling
}

// Takes no fields and checks no signature. The reply is the bare array, without the status and
// data around it that the other lists have.
HttpResponse WebServices::listServersCN() const {
  json servers = json::array();
  for (const Listing& listing : game_.roster().listings()) {
    servers.push_back({{"server_id", listing.serverId()}, {"server_name", listing.serverName}});
  }
  return jsonResponse(servers);
}

HttpResponse WebServices::listRolesCN(const HttpFields& form) const {
  if (form["game_id"] != kGameIdCN || form["op_id"] != kOperatorIdCN)
    return refusal("role list", "unknown game");
  // Unlike in listCharacters, an '&' stands before the secret, and the time is called "timeline".
  const std::string signedText =
      concat("game_id=", kGameIdCN, "&op_id=", kOperatorIdCN, "&timeline=", form["timeline"],
             "&user_id=", form["user_id"], "&", game_.secrets().signC);
  if (form["sign"] != md5(signedText)) return refusal("role list", "wrong signature");

  json roles = json::array();
  for (const Listing& listing : game_.roster().listings()) {
    // Here user_id holds what the international list calls the account.
    if (listing.account != form["user_id"]) continue;
    roles.push_back({{"server_id", listing.serverId()},
                     {"role_name", listing.character.name},
                     {"grade", listing.character.level},
                     {"sex", listing.character.sex}});
  }
  return jsonResponse({{"status", kRoleListSuccess}, {"data", roles}});
}

HttpResponse WebServices::enter(const HttpFields& path) const {
  if (path["game_id"] != kGameId || path["app_id"] != kAppId) return refusal("entry", "unknown game or app");
  if (path["token"] != game_.secrets().accountToken) return refusal("entry", "wrong token");
  const Listing* listing = game_.roster().onServer(path["server_id"]);
  // The null test has to come first. An unknown server and a server of another account get the
  // same refusal.
  if (!listing || listing->account != path["account"]) return refusal("entry", "not the account's server");
  return entryParameters(listing->account, listing->serverId());
}

// This query names no account, and one token serves them all; but no two of them share a server.
HttpResponse WebServices::enterCN(const HttpFields& query) const {
  if (query["game_id"] != kGameIdCN) return refusal("entry", "unknown game");
  if (query["token"] != game_.secrets().accountToken) return refusal("entry", "wrong token");
  const Listing* listing = game_.roster().onServer(query["server_id"]);
  if (!listing) return refusal("entry", "unknown server");
  // The account comes from the listing, so this reply is where the signed account name enters the
  // China flow.
  return entryParameters(listing->account, listing->serverId());
}

HttpResponse WebServices::entryParameters(const std::string& account, const std::string& serverId) const {
  // Read once, so that the time in the reply is the very one that was signed.
  const int64_t now = game_.clock().now();
  const json data = {{"account", account},
                     {"sid", serverId},
                     {"time", now},
                     {"sign", entrySignature(account, serverId, concat(now))}};
  return jsonResponse({{"status", kSuccess}, {"data", data}});
}

// Used both to sign an entry and to check a launch, so a change here keeps the two in step. The
// bars hold the values apart: without them, account "a1" on server "2" would sign the same text as
// account "a" on server "12".
std::string WebServices::entrySignature(const std::string& account, const std::string& serverId,
                                        const std::string& time) const {
  return md5(concat(account, '|', serverId, '|', time, '|', game_.secrets().entryKey));
}

HttpResponse WebServices::launchValues(const HttpFields& query) const {
  const Listing* listing = game_.roster().onServer(query["sid"]);
  // The time is signed as decimal text and compared as the text that comes back, so it must return
  // unchanged: "07" would fail where "7" was signed. The listing must exist too, as its server
  // name is needed below.
  if (!listing || query["sign"] != entrySignature(query["account"], query["sid"], query["time"])) {
    return refusal("launch", "wrong signature");
  }
  const bool isCN = game_.options().isCN;
  // The reply repeats the ticket's fields beside the token, and takes them from the ticket so that
  // the two cannot disagree.
  const LoginTicket ticket{.account = query["account"],
                           .district = query["sid"],
                           .adult = "1",
                           .gameTime = "0",
                           .time = query["time"]};
  json data = {{"account", ticket.account},
               {"sid", ticket.district},
               {"adult_flag", ticket.adult},
               {"game_time", ticket.gameTime},
               {"time", ticket.time},
               {"token", ticket.token(game_.secrets().loginKey)},
               {"status", kLoopback},  // in here, the address of the game socket
               {"port", gamePort_},
               {"lang", game_.options().language},
               {"game_id", isCN ? kGameIdCN : kGameId},
               {"op_id", isCN ? kOperatorIdCN : kOperatorId},
               {"sname", listing->serverName},
               {"oname", "Sandbox"},
               {"version", "1"},
               {"chatIP", kLoopback},
               {"btlurl", ""},
               {"ad_info", "1"},
               {"ip", kLoopback}};
  // Added for China only; it repeats the server id.
  if (isCN) data["srcsid"] = ticket.district;
  return jsonResponse({{"status", kSuccess}, {"data", data}});
}

// Errors show in the HTTP status here, not in a JSON body as with refusal.
HttpResponse WebServices::recordLogin(const HttpFields& form) const {
  if (form["key"] != game_.secrets().analytics) {
    host::logWarn("sandbox: analytics refused: wrong key");
    return {.status = HttpStatus::Forbidden, .body = "wrong key"};
  }
  // With exceptions off, broken JSON gives a discarded value, which is no object. So broken text
  // and valid JSON of another type, such as "[1]", both end in a 400.
  if (!json::parse(form["data"], nullptr, /*allow_exceptions=*/false).is_object()) {
    return {.status = HttpStatus::BadRequest, .body = "data must be a JSON object"};
  }
  // Only the fact is logged; the data itself is dropped.
  host::log("sandbox: a login was recorded");
  return {.body = "ok"};
}

}  // namespace sandbox
