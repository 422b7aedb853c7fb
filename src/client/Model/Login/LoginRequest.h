// The game login, sent once the socket is up, and the scene that answers it.
#pragma once

namespace client {

// From the launch variables.
void sendLoginRequest();
// Signed here, for the edition's debug account.
void sendDebugLoginRequest();

// The scene that the server names when the account has no character on it.
inline constexpr int kNoCharacterScene = 100;

}  // namespace client
