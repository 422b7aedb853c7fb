/*
 * Copies the debug login values out of the host's settings once, on construction, with a standard
 * port for each edition where none is set, and tells whether the language counts as Chinese.
 */
#include "client/ClientConfig.h"

#include "client/Common/define.h"

namespace client {
namespace {

std::string portOf(const host::Settings::DebugLogin& login, const char* standardPort) {
  return login.port.empty() ? standardPort : login.port;
}

}  // namespace

ClientConfig::ClientConfig()
    : GAME_SOCKET_SERVER_IP(settings().debugLogin.address),
      GAME_SOCKET_SERVER_PORT(portOf(settings().debugLogin, "34545")),
      GAME_SOCKET_SERVER_IP_CN(settings().debugLoginCN.address),
      GAME_SOCKET_SERVER_PORT_CN(portOf(settings().debugLoginCN, "51000")),
      uname(settings().debugLogin.account),
      uname_cn(settings().debugLoginCN.account),
      Debug(settings().debug) {}

bool ClientConfig::isChineseLang() const {
  // Outside the China edition the default "en" gives false.
  return AppConst::isCN() || language == "tw" || language == "common";
}

}  // namespace client
