#include "client/Model/Login/GameEntry.h"

#include "client/ClientConfig.h"
#include "client/Logic/Network.h"
#include "client/Model/Login/WebService.h"
#include "host/Url.h"
#include "proto/login.pb.h"

namespace client {
namespace {

using host::percentEncoded;

WebQuery enterUrlQuery(const LoginAccount& account, const CharacterRecord& character) {
  const host::Settings::Services& services = settings().services;
  const std::string serverId = percentEncoded(character.serverId);
  const std::string token = percentEncoded(account.token);
  if (AppConst::isCN()) {
    return {"cn_enter", concat(services.cnEnter, "/micro/login/index?game_id=", kGameIdCN,
                               "&server_id=", serverId, "&token=", token)};
  }
  const std::string values =
      concat("/game_id/", kGameId, "/server_id/", serverId, "/app_id/", percentEncoded(account.appId),
             "/token/", token, "/account/", percentEncoded(account.name), "/lang/en-us");
  if (accountSdk().LoginLocalData() == host::LoginType::Facebook) {
    return {"facebook_enter",
            concat(services.facebookEnter, "/mySever/getMobEnterUrl", values, "/time/", deviceTime())};
  }
  return {"account_enter", concat(services.accountEnter, "/micro/default/GetMobEnterUrl", values)};
}

// The record under "data" of a reply that succeeded; else null, after one warning.
const Json* dataOf(const Json& reply, bool succeeded, std::string_view service, std::string_view refusal) {
  if (!reply.contains("status")) {
    warnOfShape(service, "a status");
  } else if (!succeeded) {
    logWarn(refusal);
  } else if (const Json& data = memberOf(reply, "data"); !data.is_object()) {
    warnOfShape(service, "its data");
  } else {
    return &data;
  }
  return nullptr;
}

host::Web::Form fieldsOf(const Json& record) {
  host::Web::Form fields;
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
  if (text("srcsid")) config.srcsid = text("srcsid");
  config.ptId = text("op_id");
  config.GAME_SOCKET_SERVER_IP = config.serverIp.value_or("");
  config.GAME_SOCKET_SERVER_PORT = config.serverPort.value_or("");
  if (!AppConst::isCN()) return;
  config.GAME_SOCKET_SERVER_IP_CN = config.GAME_SOCKET_SERVER_IP;
  config.GAME_SOCKET_SERVER_PORT_CN = config.GAME_SOCKET_SERVER_PORT;
}

// The server expects to hear from the browser game.
proto::LoginReq browserLoginRequest() {
  constexpr int kResolution = 9;
  proto::LoginReq request;
  request.set_resolution(kResolution);
  request.set_zvparam("");
  request.set_weiduan(0);
  request.set_flashversion("WIN 21,0,0,242");
  request.set_osinfo("Window 7");
  return request;
}

}  // namespace

GameEntry::GameEntry(const LoginAccount& account, CharacterRecord character, Steps steps)
    : character_(std::move(character)), steps_(std::move(steps)) {
  const WebQuery query = enterUrlQuery(account, character_);
  query_ = askService(query, [this, service = query.service](const Json* reply) {
    if (!reply) return;
    const bool succeeded = memberOf(*reply, "status") == 0;
    const Json* data = dataOf(*reply, succeeded, service, "-----ServerEnterInfo back error--------");
    if (!data) return;
    steps_.gotEntryParameters();
    GetFlashVar(fieldsOf(*data));
  });
}

void GameEntry::GetFlashVar(const host::Web::Form& entryParameters) {
  constexpr const char* kService = "getflashvar";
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
    if (!textOf(memberOf(*data, "status")) || !textOf(memberOf(*data, "port"))) {
      warnOfShape(kService, "the game server's address");
      return;
    }
    storeLaunchVariables(*data);
    steps_.gotLaunchVariables();
  });
}

bool connectToGameServer() {
  if (!Network::Start()) return false;
  const ClientConfig& config = ClientConfig::get();
  if (AppConst::isCN()) {
    Network::Connect(config.GAME_SOCKET_SERVER_IP_CN, config.GAME_SOCKET_SERVER_PORT_CN);
  } else {
    Network::Connect(config.GAME_SOCKET_SERVER_IP, config.GAME_SOCKET_SERVER_PORT);
  }
  return true;
}

void sendLoginRequest() {
  const ClientConfig& config = ClientConfig::get();
  proto::LoginReq request = browserLoginRequest();
  if (config.token) request.set_token(*config.token);
  if (config.playId) request.set_account(*config.playId);
  if (config.district) request.set_district(*config.district);
  if (config.adultFlag) request.set_adult(*config.adultFlag);
  if (config.gameTime) request.set_gametime(*config.gameTime);
  if (config.time) request.set_time(*config.time);
  if (config.userIP) request.set_ip(*config.userIP);
  if (config.adInfo) request.set_adinfo(*config.adInfo);
  if (config.ptId && !AppConst::isCN()) request.set_opid(*config.ptId);
  if (config.srcsid && AppConst::isCN()) request.set_srcdist(*config.srcsid);
  Network::Send(CMD::Login, request);
}

void sendDebugLoginRequest() {
  proto::LoginReq request = browserLoginRequest();
  request.set_adult("1");
  request.set_gametime("0");
  request.set_adinfo("1");
  request.set_ip("127.0.0.1");
  if (AppConst::isCN()) {
    request.set_account(ClientConfig::get().uname_cn);
    request.set_district("2171410001");
    request.set_srcdist(request.district());
    request.set_time(concat(deviceTime()));
    request.set_regtime("0");
  } else {
    request.set_account(ClientConfig::get().uname);
    request.set_district("2251420001");
    request.set_opid("590");
    request.set_time("0");
  }
  const std::string& key = (AppConst::isCN() ? settings().debugLoginCN : settings().debugLogin).tokenKey;
  request.set_token(NativeBridge().md5(concat(key, request.account(), request.district(), request.adult(),
                                              request.gametime(), request.time())));
  Network::Send(CMD::Login, request);
}

}  // namespace client
