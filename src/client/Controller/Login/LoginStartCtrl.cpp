/*
 * Keeps the first screen in step with the SDK's login state, which lives in SdkAccount and so
 * outlasts the screen. The start button begins an SDK login or, once loggedIn is set, closes the
 * screen and passes the account to LoginGO. The SDK's answers arrive in static methods that update
 * SdkAccount first, and then the labels if the screen is open. A repeating timer counts background
 * taps for the debug view.
 */
#include "client/Controller/Login/LoginStartCtrl.h"

#include "client/ClientConfig.h"
#include "client/Common/LocaleMgr.h"
#include "client/Common/StringUtils.h"
#include "client/Logic/Network.h"
#include "client/Logic/UIManager.h"
#include "client/Model/Login/LoginAccount.h"
#include "host/Markup.h"

namespace client {
namespace {

// More taps than this on the background, within one window, open the debug view.
constexpr int kGestureTaps = 10;
constexpr std::chrono::seconds kGestureWindow{5};

constexpr std::size_t kAnswerFields = 4;
constexpr std::uint32_t kLoggedInGreen = 0x00ff00;

bool remembersLogin() { return accountSdk().LoginLocalData() != host::LoginType::None; }

}  // namespace

void LoginStartCtrl::LoginComplete(const std::string& answer) {
  const auto fields = strings::split(answer, "|");
  // An answer such as "a|b|c" has three fields and is dropped whole, leaving the account and the
  // flag as they were. Fields past the fourth are ignored.
  if (fields.size() < kAnswerFields) {
    logWarn("A login answer with only ", fields.size(), " of its fields was ignored");
    return;
  }
  SdkAccount::get().account = {fields[0], fields[1], fields[2], fields[3]};
  SdkAccount::get().loggedIn = true;
  if (auto* screen = UIManager::GetUI<Self>(CtrlNames::LoginStart)) screen->ShowAccount();
}

void LoginStartCtrl::LogoutComplete() {
  // The account's fields stay until the next login overwrites them, so the flag alone tells
  // whether anybody is logged in.
  SdkAccount::get().loggedIn = false;
  if (auto* screen = UIManager::GetUI<Self>(CtrlNames::LoginStart)) screen->ShowNoAccount();
  OfferPlatforms();
}

// Reads chooseType at the moment of the call, so as the popup's callback it gets the choice just
// made.
void LoginStartCtrl::CallInit() { accountSdk().CallInit(ClientConfig::get().chooseType); }

void LoginStartCtrl::OfferPlatforms() {
  if (!AppConst::isCN()) UIManager::ShowUI(CtrlNames::ChoosePTPop, CallInit);
}

// No login on this screen has asked for the socket: a connection that comes up now was asked for by one that
// the player gave up, and says nothing.
LoginStartCtrl::LoginStartCtrl(std::string argument) : argument_(std::move(argument)) {
  Hold(Network::KeepQuiet());
}

void LoginStartCtrl::Init() {
  const ClientConfig& config = ClientConfig::get();
  // Debug counts as logged in, so the button leads straight to LoginGO under the configured name.
  // Otherwise the flag of an earlier visit is cleared.
  SdkAccount::get().loggedIn = config.Debug;
  if (config.Debug) {
    SdkAccount::get().account.name = AppConst::isCN() ? config.uname_cn : config.uname;
  } else if (!remembersLogin()) {
    OfferPlatforms();
  }
  // The "changeaccount" that LoginGOCtrl passes does not match, so coming back that way asks for
  // no socket here.
  if (argument_ == "1") networkMgr().InitSocket();
  gestureTimer_ = scheduler().every(kGestureWindow, Bind(&Self::Loop));
}

void LoginStartCtrl::OnShow() {
  OnTap(Button_Start, &Self::LoginHandle);
  OnTap(Texture_loginstartbg, &Self::openHandle);
  OnTap(Button_Exit, &Self::ChangeAccountHandle);
  // Comes before the SDK call, so that labels set by an immediate answer would not be overwritten.
  ShowNoAccount();
  // Init offers the platforms only when none is remembered, so one showing never does both.
  if (remembersLogin() && !ClientConfig::get().Debug) accountSdk().CallInit(accountSdk().LoginLocalData());
  if (AppConst::isCN()) {
    Sprite_Logo.setSpriteName("logo_cn");
    Sprite_word.setSpriteName("assit_cn");
  }
}

void LoginStartCtrl::ShowAccount() {
  const std::string account = host::escapeMarkup(concat('[', SdkAccount::get().account.name, ']'));
  const std::string loggedIn = LocaleMgr::getVersionLang(" Logined", " 已登录");
  Label_ChangeAccout.setText(account + strings::colorText(loggedIn, kLoggedInGreen));
  Label_ChangeAccout.setActive(true);
  Label_button.setText(LocaleMgr::getVersionLang("Enter", "进入"));
}

void LoginStartCtrl::ShowNoAccount() {
  Label_ChangeAccout.setActive(false);
  Label_button.setText(LocaleMgr::getVersionLang("Login", "登录"));
}

void LoginStartCtrl::LoginHandle() {
  if (!SdkAccount::get().loggedIn) {
    CallInit();
    return;
  }
  Close();
  UIManager::ShowUI(CtrlNames::LoginGO, SdkAccount::get().account);
}

// Counts toward the hidden gesture that opens the debug view.
void LoginStartCtrl::openHandle() { ++clickCount_; }

// The labels change when the SDK reports the logout.
void LoginStartCtrl::ChangeAccountHandle() { accountSdk().ChangeAccount(); }

void LoginStartCtrl::Loop() {
  // The exchange reads and clears the count together, so each window starts from zero: 10 taps do
  // nothing, 11 open the debug view. After that the timer stops, and further taps have no effect.
  if (std::exchange(clickCount_, 0) <= kGestureTaps) return;
  NativeBridge().showDebug();
  gestureTimer_.cancel();
}

}  // namespace client
