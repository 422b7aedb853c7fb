/*
 * Drives the first screen by taps and typed text, from the choice of a platform through the
 * sign-in sheet to the label of the start button. What the player chose must outlast a restart, so
 * StartAgain restarts the program and opens the screen anew within one test. Other tests cover
 * refused input, a malformed login answer, the hidden log view and the naming of the game in each
 * edition.
 */
#include "client/Controller/Login/LoginStartCtrl.h"
#include "rig/ClientTest.h"

namespace client {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class FirstScreen : public rig::ClientTest {
 protected:
  void SignInAs(const std::string& account) {
    Type("SignInSheet/Input_Account", account);
    Tap("SignInSheet/Button_SignIn");
  }

  void StartAgain() {
    Restart();
    OpenFirstScreen();
  }

  void TapBackground(int times) {
    for (int tap = 0; tap < times; ++tap) TapAt(0, 0);
  }
};

TEST_F(FirstScreen, SignsInOnceAndRemembersThePlatformButAsksAgainAfterAChangeOfAccount) {
  OpenFirstScreen();
  Tap("ChoosePTPop/Button_FB");
  EXPECT_FALSE(Shown("ChoosePTPop"));
  // The token field must not show its content in clear.
  EXPECT_THAT(TextOf("SignInSheet/Input_Token"), Not(HasSubstr("secret")));
  Tap("SignInSheet/Button_SignIn");
  EXPECT_EQ(MarkupOf("LoginStart/Label_ChangeAccout"), "[demo][00ff00] Logined[-]");

  StartAgain();
  EXPECT_FALSE(Shown("ChoosePTPop") || Shown("SignInSheet"));
  EXPECT_EQ(TextOf("LoginStart/Label_button"), "Enter");
  EXPECT_EQ(accountSdk().LoginLocalData(), host::LoginType::Facebook);

  Tap("LoginStart/Button_Exit");
  EXPECT_EQ(TextOf("LoginStart/Label_button"), "Login");
  EXPECT_FALSE(Shown("LoginStart/Label_ChangeAccout"));
  Tap("ChoosePTPop/Button_MRV");
  SignInAs("b");
  EXPECT_EQ(TextOf("LoginStart/Label_ChangeAccout"), "[b] Logined");

  // Only the account of the settings has a token at hand.
  StartAgain();
  // The account name is remembered, but the sheet still asks, unlike after the first sign-in.
  EXPECT_EQ(TextOf("SignInSheet/Input_Account"), "b");
}

TEST_F(FirstScreen, TheSheetRefusesWhatCannotBeAnAccountAndCanBeCancelled) {
  UseChinaEdition();
  OpenFirstScreen();
  EXPECT_FALSE(Shown("ChoosePTPop"));
  EXPECT_EQ(SpriteOf("LoginStart/Sprite_Logo"), "logo_cn");
  Tap("LoginStart/Button_Start");
  // The bar separates the fields of a login answer, as in the next test, so an account may not
  // contain one.
  for (const char* account : {"", "a|b"}) {
    SignInAs(account);
    EXPECT_NE(TextOf("SignInSheet/Label_Problem"), "");
  }
  Tap("SignInSheet/Button_Cancel");
  EXPECT_FALSE(Shown("SignInSheet"));
  EXPECT_EQ(TextOf("LoginStart/Label_button"), "登录");
}

TEST_F(FirstScreen, IgnoresAShortLoginAnswer) {
  OpenFirstScreen();
  // Three fields are too few: the answer is logged and the player stays logged out.
  LoginStartCtrl::LoginComplete("1|demo|secret-token");
  EXPECT_EQ(TextOf("LoginStart/Label_button"), "Login");
  EXPECT_THAT(problems, ElementsAre(HasSubstr("login answer")));
}

TEST_F(FirstScreen, ElevenTapsInOneWindowOpenTheLogOnce) {
  UseChinaEdition();
  OpenFirstScreen();
  // Ten taps are one short. Six and six would make twelve, but the wait between them puts them
  // into separate windows.
  for (const int taps : {10, 6, 6}) {
    TapBackground(taps);
    Wait(5s);
    EXPECT_FALSE(Shown("DebugView"));
  }
  // A line feed, a delete character, a next-line control and a right-to-left override must each
  // come out as one space.
  host::logWarn("A stranger wrote: one\ntwo\x7fthree\u0085four\u202efive");
  TapBackground(11);
  Wait(5s);
  EXPECT_THAT(TextOf("DebugView"), HasSubstr("is ready"));
  EXPECT_THAT(TextOf("DebugView"), HasSubstr("one two three four five"));

  Tap("DebugView/Button_Close");
  // Another eleven taps open nothing, as the log has been shown once.
  TapBackground(11);
  Wait(5s);
  EXPECT_FALSE(Shown("DebugView"));
}

TEST_F(FirstScreen, TheWelcomeNoticeNamesTheGameAsTheEditionsLogoDoes) {
  struct Case {
    bool china;
    std::string name, foreignName;
  };
  // Nothing in the loop switches the edition back, so the case without China must come first.
  for (const auto& [china, name, foreignName] :
       {Case{false, "Solmere II", "索尔米尔"}, Case{true, "索尔米尔 II", "Solmere"}}) {
    SCOPED_TRACE(name);
    if (china) UseChinaEdition();
    Restart();
    Open(CtrlNames::UpdatePanel);
    EXPECT_EQ(TextOf("UpdatePanel/Label_PanelTitle"), name);
    EXPECT_THAT(TextOf("UpdatePanel/Label_Content"), HasSubstr(name));
    EXPECT_THAT(TextOf("UpdatePanel"), Not(HasSubstr(foreignName)));
  }
}

}  // namespace
}  // namespace client
