// The whole stand-in: tables, game, game socket and web services, listening from construction on.
#pragma once

#include <filesystem>

#include "client/Stc/StcMgr.h"
#include "sandbox/Options.h"
#include "sandbox/Secrets.h"
#include "sandbox/game/Game.h"
#include "sandbox/game/GameServer.h"
#include "sandbox/web/Certificate.h"
#include "sandbox/web/WebServices.h"

namespace sandbox {

// Needs a running Qt event loop. It owns the process's StcMgr, so a client runs in another process.
class Sandbox {
 public:
  // Throws std::runtime_error with a line that says what is wrong.
  explicit Sandbox(Options options);

  std::filesystem::path settingsFile() const { return options_.dir / "settings.ini"; }
  Game& game() { return game_; }
  GameServer& gameServer() { return gameServer_; }

 private:
  std::filesystem::path certificateFile() const { return options_.dir / "certificate.pem"; }
  std::string settingsText() const;

  Options options_;
  Secrets secrets_;
  Certificate certificate_ = makeLoopbackCertificate();
  client::StcMgr tables_;
  Game game_;
  GameServer gameServer_;
  WebServices web_;
};

}  // namespace sandbox
