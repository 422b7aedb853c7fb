// The socket to the game server that the launch variables name.
#pragma once

namespace client {

// Connects to the edition's game server in ClientConfig. False when the messages cannot be described.
bool connectToGameServer();

}  // namespace client
