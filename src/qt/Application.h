// The running companion: a window and the client in it, on whichever devices it is given.
#pragma once

#include <optional>

#include "client/Main.h"
#include "host/DebugView.h"
#include "host/SignInSheet.h"
#include "qt/Stage.h"
#include "qt/scene/Scene.h"

namespace qthost {

// What reaches outside the process. Tests bring their own.
struct Devices {
  host::Scheduler& scheduler;
  host::NetworkManager& network;
  host::Web& web;
  host::SoundManager& sound;
  std::function<void(const std::string& address)> openInBrowser;
};

class Application final : host::NativeBridge {
 public:
  Application(host::Settings settings, const QString& assetsDir, Devices devices);
  // The render thread must have stopped before the scene that it draws is taken apart.
  ~Application() override {
    if (client_) client_->OnDestroy();
    stage_.window().hide();
  }

  Stage& stage() { return stage_; }
  // Opens the first screen.
  void start() { client_->OnInitOK(); }

 private:
  std::string md5(std::string_view text) const override;
  void showDebug() override { debugView_.show(); }
  void AndroidOpenURL(const std::string& address) override { devices_.openInBrowser(address); }
  void RestartApp() override;

  void createClient();

  host::Settings settings_;
  Devices devices_;
  host::Preferences preferences_;
  Stage stage_;
  Scene scene_;
  host::DebugView debugView_;
  std::optional<host::SignInSheet> signInSheet_;
  std::optional<client::Client> client_;
  host::Subscription restart_;
};

}  // namespace qthost
