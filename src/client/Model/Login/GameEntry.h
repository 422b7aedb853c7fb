// The way into one game server: its entry parameters, then its launch variables, then the login request.
#pragma once

#include "client/Model/Login/LoginAccount.h"
#include "host/Host.h"

namespace client {

// Runs the two web queries. When one fails the log says why, and no further step is reported.
class GameEntry {
 public:
  struct Steps {
    std::function<void()> gotEntryParameters;
    // ClientConfig now holds them.
    std::function<void()> gotLaunchVariables;
  };

  GameEntry(const LoginAccount& account, CharacterRecord character, Steps steps);
  GameEntry(const GameEntry&) = delete;

 private:
  void GetFlashVar(const host::Web::Form& entryParameters);

  CharacterRecord character_;
  Steps steps_;
  Subscription query_;
};

// Connects to the edition's game server in ClientConfig. False when the messages cannot be described.
bool connectToGameServer();

// From the launch variables.
void sendLoginRequest();
// Signed here, for the edition's debug account.
void sendDebugLoginRequest();

// The scene that the server names when the account has no character on it.
inline constexpr int kNoCharacterScene = 100;

}  // namespace client
