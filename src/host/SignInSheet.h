// Stands in for the publisher's account SDK: a sheet that asks for an account name and its token.
#pragma once

#include "host/Host.h"

namespace host {

class SignInSheet final : public AccountSdk {
 public:
  SignInSheet(const Settings& settings, Preferences& preferences, Scheduler& scheduler, Stage& stage);
  ~SignInSheet() override;

  Subscription onLogin(std::function<void(const std::string&)> handler) override;
  Subscription onLogout(Handler handler) override;
  void CallInit(LoginType type) override;
  void ChangeAccount() override;
  LoginType LoginLocalData() const override;
  void setLoginLocalData(LoginType type) override;

 private:
  void fill();
  void submit();
  void answer(const std::string& account, const std::string& token);
  const char* worded(const char* international, const char* chinese) const;

  const Settings& settings_;
  Preferences& preferences_;
  Scheduler& scheduler_;
  Stage& stage_;
  Callback<const std::string&> loggedIn_;
  Callback<> loggedOut_;
  LoginType type_ = LoginType::None;
  Widget sheet_;
  Subscription login_;
  Subscription logout_;
};

}  // namespace host
