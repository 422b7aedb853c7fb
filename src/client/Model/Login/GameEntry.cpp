/*
 * Gets from a logged-in account and a chosen character to the launch variables of a game server,
 * with two web queries in a row. The constructor starts the first one at the edition's own
 * service. The "data" record of its reply becomes the query string of getflashvar, and the "data"
 * record of that reply fills ClientConfig. A step is reported only after its reply has passed the
 * checks, and a failed reply ends the chain. query_ holds whichever query is running.
 */
#include "client/Model/Login/GameEntry.h"

#include "client/ClientConfig.h"
#include "client/Common/define.h"
#include "client/Model/Login/WebService.h"
#include "host/Url.h"

namespace client {
namespace {

using host::percentEncoded;

// The record under "data" of a reply that succeeded; else null, after one warning.
const Json* dataOf(const Json& reply, bool succeeded, std::string_view service, std::string_view refusal) {
  // The checks run from the outside in, so a reply that was refused is not also blamed for having
  // no data.
  if (!reply.contains("status")) {
    warnOfShape(service, "a status");
  } else if (!succeeded) {
    logWarn(refusal);
  } else if (const Json& data = memberOf(reply, "data"); !data.is_object()) {
    warnOfShape(service, "its data");
  } else {
    // Points into the reply, so it must not be kept longer than the reply itself.
    return &data;
  }
  return nullptr;
}

host::Web::Form fieldsOf(const Json& record) {
  host::Web::Form fields;
  // A value that has no text form is sent as an empty field; its key is not dropped.
  for (const auto& [key, value] : record.items()) fields.emplace_back(key, textOf(value).value_or(""));
  return fields;
}

void storeLaunchVariables(const Json& data) {
  const auto text = [&](const char* key) { return textOf(memberOf(data, key)); };
  ClientConfig& config = ClientConfig::get();
  config.playId = text("account");
  config.token = text("token");
  config.serverIp = text("status");  // here it is the socket's address
  config.serverPort = text("port");
  config.district = text("sid");
  // The text alone no longer shows the type, as 1234 and "1234" both read "1234". The login record
  // uses these two flags to restore it.
  config.playIdIsNumber = memberOf(data, "account").is_number();
  config.districtIsNumber = memberOf(data, "sid").is_number();
  config.version = text("version");
  config.chatIP = text("chatIP");
  config.serverName = text("sname");
  config.PlatName = text("oname");
  config.battleReportUrl = text("btlurl");
  config.adultFlag = text("adult_flag");
  config.adInfo = text("ad_info");
  config.userIP = text("ip");
  config.time = text("time");
  config.gameTime = text("game_time");
  config.gameId = text("game_id");
  config.language = text("lang").value_or("en");
  // The other optionals are overwritten even when the reply lacks them, which clears what an
  // earlier entry left. This one keeps its old value.
  if (text("srcsid")) config.srcsid = text("srcsid");
  config.ptId = text("op_id");
  // GetFlashVar has already checked that both address fields are there, so the empty fallbacks do
  // not come into play on that path.
  config.GAME_SOCKET_SERVER_IP = config.serverIp.value_or("");
  config.GAME_SOCKET_SERVER_PORT = config.serverPort.value_or("");
  if (!AppConst::isCN()) return;
  // connectToGameServer reads this pair in the CN edition, so the address is copied into it.
  config.GAME_SOCKET_SERVER_IP_CN = config.GAME_SOCKET_SERVER_IP;
  config.GAME_SOCKET_SERVER_PORT_CN = config.GAME_SOCKET_SERVER_PORT;
}

}  // namespace

GameEntry::GameEntry(const LoginAccount& account, CharacterRecord character, Steps steps)
    : account_(account), character_(std::move(character)), steps_(std::move(steps)) {
  if (AppConst::isCN()) {
    CallEnterServerCN();
  } else {
    CallEnterServer();
  }
}

void GameEntry::CallEnterServer() {
  const host::Settings::Services& services = settings().services;
  // The values stand in the URL's path as pairs of name and value, so text from the account and
  // the server list is percent-encoded to stay within its own segment.
  const std::string values =
      concat("/game_id/", kGameId, "/server_id/", percentEncoded(character_.serverId), "/app_id/",
             percentEncoded(account_.appId), "/token/", percentEncoded(account_.token), "/account/",
             percentEncoded(account_.name), "/lang/en-us");
  // The two services get the same values, but only the Facebook one is also given the device's
  // time.
  if (accountSdk().LoginLocalData() == host::LoginType::Facebook) {
    AskEntryParameters({"facebook_enter", concat(services.facebookEnter, "/mySever/getMobEnterUrl", values,
                                                 "/time/", deviceTime())});
  } else {
    AskEntryParameters(
        {"account_enter", concat(services.accountEnter, "/micro/default/GetMobEnterUrl", values)});
  }
}

void GameEntry::CallEnterServerCN() {
  AskEntryParameters({"cn_enter", concat(settings().services.cnEnter, "/micro/login/index?game_id=",
                                         kGameIdCN, "&server_id=", percentEncoded(character_.serverId),
                                         "&token=", percentEncoded(account_.token))});
}

void GameEntry::AskEntryParameters(const WebQuery& query) {
  query_ = askService(query, [this, service = query.service](const Json* reply) {
    if (!reply) return;
    // The status must be the JSON number 0; the text "0" counts as a refusal here.
    const bool succeeded = memberOf(*reply, "status") == 0;
    const Json* data = dataOf(*reply, succeeded, service, "-----ServerEnterInfo back error--------");
    if (!data) return;
    steps_.gotEntryParameters();
    // Keep this call last: it replaces query_, the subscription under which this callback is
    // running. fieldsOf has copied the values, so the next query does not need this reply.
    GetFlashVar(fieldsOf(*data));
  });
}

void GameEntry::GetFlashVar(const host::Web::Form& entryParameters) {
  constexpr const char* kService = "getflashvar";
  // The domain comes from the server list and goes into the URL unencoded, so anything but a host
  // with an optional port stops the entry here. The CN edition uses the address from the settings
  // and needs no such check.
  if (!AppConst::isCN() && !host::isHostAndPort(character_.serverDomain)) {
    logWarn(kService, ": server_domain_name is not a host with an optional port");
    return;
  }
  const std::string front =
      AppConst::isCN() ? settings().services.cnWeb : "http://" + character_.serverDomain;
  const std::string url =
      concat(front, "/getflashvar", entryParameters.empty() ? "" : "?", host::queryString(entryParameters));
  query_ = askService({kService, url}, [this](const Json* reply) {
    if (!reply) return;
    const bool succeeded = numberOf(memberOf(*reply, "status")) == 0;
    const Json* data = dataOf(*reply, succeeded, kService, "GetFlashVar ERROR");
    if (!data) return;
    // The outer "status" is the result code, the one inside the data is the socket's address. Both
    // address fields are checked before ClientConfig is touched, so an incomplete reply leaves the
    // earlier values in place.
    if (!textOf(memberOf(*data, "status")) || !textOf(memberOf(*data, "port"))) {
      warnOfShape(kService, "the game server's address");
      return;
    }
    storeLaunchVariables(*data);
    steps_.gotLaunchVariables();
  });
}

}  // namespace client
