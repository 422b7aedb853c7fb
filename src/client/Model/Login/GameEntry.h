// The way into one game server through the web: its entry parameters, then its launch variables.
#pragma once

#include "client/Model/Login/LoginAccount.h"
#include "client/Model/Login/WebService.h"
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
  void CallEnterServer();
  void CallEnterServerCN();
  void AskEntryParameters(const WebQuery& query);
  void GetFlashVar(const host::Web::Form& entryParameters);

  LoginAccount account_;
  CharacterRecord character_;
  Steps steps_;
  Subscription query_;
};

}  // namespace client
