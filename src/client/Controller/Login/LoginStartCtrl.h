// The first screen: logs an account in through the host's SDK and hands it to the server list.
#pragma once

#include "client/View/UI/LoginStart.h"

namespace client {

class LoginStartCtrl final : public LoginStart {
 public:
  explicit LoginStartCtrl(std::string argument);

  // The SDK's answers, which may come whether or not the screen is open.
  static void LoginComplete(const std::string& answer);
  static void LogoutComplete();

 private:
  using Self = LoginStartCtrl;

  static void CallInit();
  static void OfferPlatforms();

  void Init() override;
  void OnShow() override;
  void ShowAccount();
  void ShowNoAccount();
  void LoginHandle();
  void openHandle();
  void ChangeAccountHandle();
  void Loop();

  std::string argument_;
  int clickCount_ = 0;
  Subscription gestureTimer_;
};

}  // namespace client
