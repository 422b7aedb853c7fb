/*
 * Builds the game login message and sends it over the socket. Both senders start from the same
 * fixed browser fields. The normal one adds what GameEntry stored in ClientConfig, so it must run
 * after the launch variables have come; the debug one fills in its own values and signs them.
 */
#include "client/Model/Login/LoginRequest.h"

#include "client/ClientConfig.h"
#include "client/Logic/Network.h"
#include "proto/login.pb.h"

namespace client {
namespace {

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

void sendLoginRequest() {
  const ClientConfig& config = ClientConfig::get();
  proto::LoginReq request = browserLoginRequest();
  // A launch variable that the web reply did not contain leaves its field unset, which is not the
  // same as sending an empty text.
  if (config.token) request.set_token(*config.token);
  if (config.playId) request.set_account(*config.playId);
  if (config.district) request.set_district(*config.district);
  if (config.adultFlag) request.set_adult(*config.adultFlag);
  if (config.gameTime) request.set_gametime(*config.gameTime);
  if (config.time) request.set_time(*config.time);
  if (config.userIP) request.set_ip(*config.userIP);
  if (config.adInfo) request.set_adinfo(*config.adInfo);
  // Never filled, but sent, so that a server which wants the field finds it.
  request.set_regtime(config.regTime);
  // The editions differ in one field: opid is for the international one, srcdist for CN. The debug
  // login keeps to the same split.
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
    // Copies the district, so that has to be set first.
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
  // The token is the MD5 of the key and five fields, joined in this order without separators. All
  // five must have their final value by now, since a later change would no longer match the token.
  // The ip, adinfo, opid and srcdist fields are not covered by it.
  request.set_token(NativeBridge().md5(concat(key, request.account(), request.district(), request.adult(),
                                              request.gametime(), request.time())));
  Network::Send(CMD::Login, request);
}

}  // namespace client
