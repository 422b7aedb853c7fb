// The real programs, each in its own process: a display, the sandbox and drivers. Nothing is replaced.
#pragma once

#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <list>
#include <nlohmann/json.hpp>

#include "common/Process.h"

namespace e2e {

// One companion-drive, which is one player.
class Player {
 public:
  Player(const QString& settingsFile, const QString& logFile, const QString& display);

  // The driver's answer, whether it is ok or not.
  nlohmann::json ask(const std::string& command);
  // Runs commands, one a line. The first that fails ends the test.
  void play(const std::string& script);
  std::string textOf(const std::string& path) { return must("get " + path).at("plain"); }
  std::string spriteOf(const std::string& path) { return must("get " + path).at("sprite"); }
  bool shows(const std::string& path) { return ask("get " + path).value("ok", false); }
  // Until the log holds the text that many times.
  void waitForLog(const QString& text, int times = 1);

  Process& process() { return process_; }

 private:
  nlohmann::json must(const std::string& command);

  Process process_;
};

class EndToEnd : public testing::Test {
 protected:
  void TearDown() override;

  // With the sandbox's own options, such as {"--edition", "china"}.
  void StartSandbox(const QStringList& options = {});
  // On the first screen, with preferences of its own.
  Player& NewPlayer();
  // The companion itself, without a driver, on the first screen with preferences of its own.
  Process& NewCompanion();
  // On the server list, past the welcome notice.
  Player& SignIn(const std::string& account = "demo");
  // At home, with the character of that slot of the server list.
  Player& LogIn(const std::string& account = "demo", int slot = 0);

  // Takes the game server down, or brings it back.
  void ToggleGameServer();
  QString SettingsFile() const { return dir_.filePath("settings.ini"); }

 private:
  // The settings and the log of a new program, named after `name`; starts the display and the sandbox.
  QString NewProgramFiles(const QString& name);

  QTemporaryDir dir_;
  std::optional<Process> xvfb_;
  QString display_;
  bool isCN_ = false;
  std::optional<Process> sandbox_;
  std::list<Player> players_;
  std::list<Process> companions_;
};

}  // namespace e2e
