#include "e2e/EndToEnd.h"

#include <QDir>
#include <QRegularExpression>
#include <csignal>
#include <sstream>

#include "drive/Waiting.h"

namespace e2e {
namespace {

const QString kPrograms = BUILD_DIR "/bin/";
const QString kFailureShots = BUILD_DIR "/failures";

QString readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : "";
}

}  // namespace

Player::Player(const QString& settingsFile, const QString& logFile, const QString& display)
    : process_(kPrograms + "companion-drive", {"--settings", settingsFile}, logFile, display) {}

nlohmann::json Player::ask(const std::string& command) {
  process_.writeLine(command);
  const std::string answer = process_.readLine();
  return answer.empty() ? nlohmann::json{{"error", "the driver did not answer"}}
                        : nlohmann::json::parse(answer);
}

nlohmann::json Player::must(const std::string& command) {
  nlohmann::json answer = ask(command);
  if (!answer.value("ok", false)) throw std::runtime_error(command + " -> " + answer.value("error", ""));
  return answer;
}

void Player::play(const std::string& script) {
  std::istringstream lines(script);
  for (std::string line; std::getline(lines >> std::ws, line);) must(line);
}

void Player::waitForLog(const QString& text, int times) {
  const auto logged = [&] { return QString::fromStdString(process_.log()).count(text) >= times; };
  if (!drive::waitUntil(logged)) throw std::runtime_error("the log lacks " + text.toStdString());
}

void EndToEnd::TearDown() {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  int number = 0;
  for (Player& player : players_) {
    if (HasFailure()) {
      const QString name =
          QString("%1.%2.%3.png").arg(test.test_suite_name(), test.name()).arg(++number).replace('/', '-');
      QDir().mkpath(kFailureShots);
      player.ask("shot " + (kFailureShots + '/' + name).toStdString());
      std::cerr << player.process().log() << "Screenshot: " << (kFailureShots + '/' + name).toStdString()
                << '\n';
    }
    EXPECT_TRUE(player.process().finish()) << player.process().log();
    EXPECT_THAT(player.process().log(),
                Not(testing::ContainsRegex("\\.qml|has no sprite|static_language\\]")));
  }
}

void EndToEnd::StartSandbox(const QStringList& options) {
  isCN_ = options.contains("china");
  sandbox_.emplace(kPrograms + "companion-sandbox", QStringList{"--dir", dir_.path()} + options,
                   dir_.filePath("sandbox.log"));
  if (sandbox_->readLine() != "ready") throw std::runtime_error("no sandbox: " + sandbox_->log());
}

void EndToEnd::ToggleGameServer() { sandbox_->signal(SIGUSR1); }

Player& EndToEnd::NewPlayer() {
  const QString own = NewProgramFiles(QString("player%1").arg(players_.size()));
  return players_.emplace_back(own + ".ini", own + ".log", display_);
}

Process& EndToEnd::NewCompanion() {
  const QString own = NewProgramFiles(QString("companion%1").arg(companions_.size()));
  return companions_.emplace_back(kPrograms + "companion", QStringList{"--settings", own + ".ini"}, own + ".log",
                                  display_);
}

QString EndToEnd::NewProgramFiles(const QString& name) {
  if (!sandbox_) StartSandbox();
  if (!xvfb_) {
    xvfb_.emplace("Xvfb", QStringList{"-displayfd", "1", "-screen", "0", "1280x1200x24", "-nolisten", "tcp"},
                  dir_.filePath("xvfb.log"));
    display_ = ':' + QString::fromStdString(xvfb_->readLine());
  }
  const QString own = dir_.filePath(name);
  QFile settings(own + ".ini");
  settings.open(QIODevice::WriteOnly);
  static const QRegularExpression kStateLine("^state=.*$", QRegularExpression::MultilineOption);
  settings.write(readFile(SettingsFile()).replace(kStateLine, "state=" + own).toUtf8());
  return own;
}

Player& EndToEnd::SignIn(const std::string& account) {
  Player& player = NewPlayer();
  player.play(isCN_ ? "tap LoginStart/Button_Start" : "tap ChoosePTPop/Button_MRV");
  player.play("type SignInSheet/Input_Account " + account);
  player.play(R"(
    tap SignInSheet/Button_SignIn
    wait LoginStart/Label_ChangeAccout
    tap LoginStart/Button_Start
    tap UpdatePanel/Button_ok
    wait LoginGO/Button_Start)");
  return player;
}

Player& EndToEnd::LogIn(const std::string& account, int slot) {
  Player& player = SignIn(account);
  player.play("tap LoginGO/Item_ServerList*[" + std::to_string(slot) + "]");
  player.play(R"(
    tap LoginGO/Button_Start
    wait RolePanel
    wait HeadPanel
    wait GameChatWindow
    wait BottomIconPanel)");
  return player;
}

}  // namespace e2e
