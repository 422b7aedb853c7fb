/*
 * Starts the network layer and then connects to the address that ClientConfig holds for this
 * edition.
 */
#include "client/Model/Login/GameConnection.h"

#include "client/ClientConfig.h"
#include "client/Logic/Network.h"

namespace client {

bool connectToGameServer() {
  if (!Network::Start()) return false;
  const ClientConfig& config = ClientConfig::get();
  if (AppConst::isCN()) {
    Network::Connect(config.GAME_SOCKET_SERVER_IP_CN, config.GAME_SOCKET_SERVER_PORT_CN);
  } else {
    Network::Connect(config.GAME_SOCKET_SERVER_IP, config.GAME_SOCKET_SERVER_PORT);
  }
  // Says that a connection was asked for, not that the socket is up.
  return true;
}

}  // namespace client
