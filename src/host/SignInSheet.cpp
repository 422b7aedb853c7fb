/*
 * Signs a player in and reports the result as one text to the subscriber of onLogin. CallInit
 * either answers at once from the settings, by way of the scheduler, or opens the sheet, where
 * submit() checks the fields; both roads end in answer(). The preferences remember the account
 * name and login type, but not the token. ChangeAccount forgets the name, so that the next
 * CallInit shows the sheet.
 */
#include "host/SignInSheet.h"

#include "host/Concat.h"

namespace host {
namespace {

const std::string kLoginTypeKey = "SignIn.LoginType";
const std::string kAccountKey = "SignIn.Account";

}  // namespace

SignInSheet::SignInSheet(const Settings& settings, Preferences& preferences, Scheduler& scheduler,
                         Stage& stage)
    : settings_(settings), preferences_(preferences), scheduler_(scheduler), stage_(stage) {}

SignInSheet::~SignInSheet() { sheet_.destroyImmediate(); }

Subscription SignInSheet::onLogin(std::function<void(const std::string&)> handler) {
  return loggedIn_.subscribe(std::move(handler));
}

Subscription SignInSheet::onLogout(Handler handler) { return loggedOut_.subscribe(std::move(handler)); }

void SignInSheet::CallInit(LoginType type) {
  // A second call is ignored while the sheet is up or an answer is on its way.
  if (sheet_ || login_.pending()) return;
  type_ = type;
  const Settings::Account& known = settings_.account;
  // The sheet is skipped only when the settings hold both name and token and that same name signed
  // in last.
  if (!known.name.empty() && !known.token.empty() && preferences_.text(kAccountKey) == known.name) {
    // Posted, so the handler runs after CallInit has returned. `known` refers into settings_, not
    // to a local object, so it stays valid for as long as the settings do.
    login_ = scheduler_.post([this, &known] { answer(known.name, known.token); });
    return;
  }
  login_ = stage_.OnCreateOPLogic("SignInSheet", [this](const Widget& root) {
    sheet_ = root;
    fill();
  });
}

void SignInSheet::ChangeAccount() {
  // Cancelled first, or a login still under way could arrive after the logout.
  login_.cancel();
  preferences_.setText(kAccountKey, "");
  logout_ = scheduler_.post([this] { loggedOut_(); });
}

LoginType SignInSheet::LoginLocalData() const {
  // The stored number may be missing or hold anything; whatever is not one of the two known types
  // becomes None.
  const auto type = static_cast<LoginType>(preferences_.number(kLoginTypeKey).value_or(0));
  return type == LoginType::Mirovane || type == LoginType::Facebook ? type : LoginType::None;
}

void SignInSheet::setLoginLocalData(LoginType type) {
  preferences_.setNumber(kLoginTypeKey, static_cast<int>(type));
}

void SignInSheet::fill() {
  const auto caption = [this](const char* name, const char* text) {
    sheet_.find(name).as<Label>().setText(text);
  };
  caption("Label_PanelTitle", type_ == LoginType::Facebook ? "Facebook" : worded("Mirovane", "账号登录"));
  caption("Label_Account", worded("Account", "账号"));
  caption("Label_Token", worded("Token", "令牌"));
  caption("Label_SignIn", worded("Sign in", "登录"));
  caption("Label_Cancel", worded("Cancel", "取消"));

  const std::string remembered = preferences_.text(kAccountKey);
  const auto prepare = [this](const char* name, const std::string& text) {
    const auto input = sheet_.find(name).as<Input>();
    input.setText(text);
    input.onSubmit([this] { submit(); });
  };
  // The account that signed in last wins over the one in the settings file.
  prepare("Input_Account", remembered.empty() ? settings_.account.name : remembered);
  prepare("Input_Token", settings_.account.token);

  sheet_.find("Button_SignIn").onTap([this] { submit(); });
  sheet_.find("Button_Cancel").onTap([this] { sheet_.destroyImmediate(); });
}

void SignInSheet::submit() {
  const std::string account = sheet_.find("Input_Account").as<Input>().text();
  const std::string token = sheet_.find("Input_Token").as<Input>().text();
  const auto problem = sheet_.find("Label_Problem").as<Label>();
  if (account.empty() || token.empty()) {
    problem.setText(worded("Enter your account and its token.", "请输入账号和令牌。"));
    return;
  }
  // It would start a new field of the answer.
  if ((account + token).find('|') != std::string::npos) {
    problem.setText(worded("Neither may contain the character |", "不能包含字符 |"));
    return;
  }
  // The fields go with the sheet, which is why their texts were copied above. It goes before the
  // answer, so the login handler does not run with the sheet still open.
  sheet_.destroyImmediate();
  answer(account, token);
}

// Stores before it calls, so a handler that asks LoginLocalData() gets the new type. The text is
// the type's number and three fields: account ann, token t1 and app id 7 make it end in |ann|t1|7.
void SignInSheet::answer(const std::string& account, const std::string& token) {
  setLoginLocalData(type_);
  preferences_.setText(kAccountKey, account);
  loggedIn_(concat(static_cast<int>(type_), '|', account, '|', token, '|', settings_.account.appId));
}

const char* SignInSheet::worded(const char* international, const char* chinese) const {
  return settings_.isCN ? chinese : international;
}

}  // namespace host
