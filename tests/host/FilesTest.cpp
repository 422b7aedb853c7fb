/*
 * Writes small files to disk and checks what loadSettings and Preferences make of them. Every case
 * works in a folder that the fixture makes before it and removes with its content afterwards.
 * Write puts a file there and returns its path, which loadSettings takes, while Preferences is
 * given a folder and finds its file inside.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "host/Concat.h"
#include "host/Preferences.h"
#include "host/Settings.h"

namespace host {
namespace {

class Files : public testing::Test {
 protected:
  Files() { std::filesystem::create_directories(folder); }
  ~Files() override { std::filesystem::remove_all(folder); }

  std::filesystem::path Write(const char* name, std::string_view text) const {
    // The stream is a temporary, so it is closed at the end of this statement and the text is in
    // the file before the path is returned.
    std::ofstream(folder / name) << text;
    return folder / name;
  }

  // The process id keeps test programs that run at the same time apart. The path is set before the
  // constructor's body creates the folder.
  const std::filesystem::path folder = concat(testing::TempDir(), "companion-files-", getpid());
};

TEST_F(Files, SettingsAreReadAroundTheirComments) {
  const Settings settings = loadSettings(Write("s.ini", R"(
[app]
edition=china   ; or international
data=           ; the default
state=prefs
[account]       ; what the sheet starts with
token = "a;b=c"
[services]
account_list=https://list.example:8443/
[debug]
port_cn=1234
)"));
  EXPECT_TRUE(settings.isCN);
  EXPECT_EQ(settings.dataDir, "");
  // A relative path counts from the folder of the settings file, not from the working directory.
  EXPECT_EQ(settings.stateDir, folder / "prefs");
  // Inside quotes, neither the semicolon starts a comment nor the equals sign splits the value.
  EXPECT_EQ(settings.account.token, "a;b=c");
  EXPECT_EQ(settings.services.accountList, "https://list.example:8443");
  EXPECT_EQ(settings.debugLoginCN.port, "1234");
}

TEST_F(Files, ABadSettingIsNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {"[app]\nedition=mars", "s.ini: app/edition must be international or china"},
      {"[app]\ndebug=yes", "app/debug must be"},
      {"[app]\nca_file=nowhere.pem", "app/ca_file names"},
      {"[services]\nfacebook_list=http://a", "services/facebook_list must be an https address"},
      {"[services]\ncn_web=file:///etc", "services/cn_web must be an address"},
      {"[app]\n\nnonsense", "s.ini:3: expected"},
  };
  // Each round overwrites the same s.ini. The last case shows that lines count from 1 and that
  // blank ones count too.
  for (const auto& [text, error] : cases) {
    EXPECT_THAT([file = Write("s.ini", text)] { loadSettings(file); },
                testing::ThrowsMessage<SettingsError>(testing::HasSubstr(error)));
  }
  EXPECT_THROW(loadSettings(folder / "absent.ini"), SettingsError);
}

TEST_F(Files, PreferencesLastAndADamagedFileReadsAsEmpty) {
  Preferences(folder / "new").setNumber("music", 0);
  EXPECT_EQ(Preferences(folder / "new").number("music"), 0);

  // The JSON breaks off after its first entry. Even that complete entry is dropped, and the next
  // setText replaces the file with a readable one.
  Write("preferences.json", R"({"music": "1", )");
  Preferences damaged(folder);
  EXPECT_FALSE(damaged.has("music"));
  damaged.setText("name", "云");
  EXPECT_EQ(Preferences(folder).text("name"), "云");
}

}  // namespace
}  // namespace host
