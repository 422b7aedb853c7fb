/*
 * Runs the built program as a child process and judges it from outside, by its output, exit code
 * and settings file. One test starts it twice on the same folder and ends it with a signal, the
 * other starts it with wrong options and reads its complaint.
 */
#include <gmock/gmock.h>

#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <filesystem>

#include "host/Settings.h"

namespace sandbox {
namespace {

constexpr char kProgram[] = BUILD_DIR "/bin/companion-sandbox";

TEST(SandboxProgram, WritesPrivateSettingsAndEndsCleanlyOnASignal) {
  // Shared by both rounds, so the second start finds the first one's settings. The subfolder does
  // not exist until the program creates it.
  const QTemporaryDir folder;
  const std::filesystem::path file = folder.filePath("new/settings.ini").toStdString();
  std::string earlierToken;
  for (const int signal : {SIGTERM, SIGINT}) {
    QProcess program;
    program.start(kProgram, {"--dir", folder.filePath("new"), "--edition", "china"});
    ASSERT_TRUE(program.waitForReadyRead());
    EXPECT_EQ(program.readAll().toStdString(), "ready\n");

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
    const host::Settings settings = host::loadSettings(file);
    EXPECT_TRUE(settings.isCN);
    // exchange() stores this round's token and returns the previous one, so the second start must
    // have issued a new token.
    EXPECT_NE(std::exchange(earlierToken, settings.account.token), settings.account.token);

    kill(program.processId(), signal);
    ASSERT_TRUE(program.waitForFinished());
    // A signal left to its default action would end the process as a crash, not as a normal exit.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.readAllStandardError().toStdString(), "");
  }
}

TEST(SandboxProgram, SaysInOneLineWhatIsWrongWithItsOptions) {
  // Pairs the arguments with a text the complaint must contain. The last path lies under a device,
  // where no folder can be created.
  const std::pair<const char*, const char*> cases[] = {
      {"", "--dir"},
      {"--dir", "needs a value"},
      {"--dir x --port 1", "--port"},
      {"--dir x --edition mars", "--edition"},
      {"--dir x --language=xx", "--language"},
      {"--dir x --time 24:00", "--time"},
      {"--dir /dev/null/x", "/dev/null/x"},
  };
  for (const auto& [arguments, hint] : cases) {
    QProcess program;
    program.start(kProgram, QProcess::splitCommand(QString(arguments)));
    ASSERT_TRUE(program.waitForFinished()) << arguments;
    EXPECT_NE(program.exitCode(), 0) << arguments;
    const std::string complaint = program.readAllStandardError().toStdString();
    EXPECT_THAT(complaint, testing::HasSubstr(hint));
    EXPECT_EQ(std::ranges::count(complaint, '\n'), 1) << complaint;
  }
}

}  // namespace
}  // namespace sandbox
