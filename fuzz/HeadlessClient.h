// A client with its tables and models, on a host that has nothing to show.
#pragma once

#include "client/Logic/Network.h"
#include "client/Main.h"
#include "host/SignInSheet.h"
#include "rig/Fakes.h"

// Stands in for the host by answering its interfaces itself: each load drops its callback and
// returns an empty subscription, so no model, atlas or texture ever arrives and whatever waits for
// one stays waiting.
class HeadlessClient final : host::Stage, host::Scene, host::NativeBridge {
 public:
  // The body runs after the members below are built, so the network starts with `client_` already
  // in place.
  HeadlessClient() { client::Network::Start(); }

 private:
  using Subscription = host::Subscription;
  using Name = const std::string&;

  Subscription OnCreateOPLogic(Name, std::function<void(host::Widget)>) override { return {}; }
  Subscription LoadAtlas(Name, std::function<void(Name)>) override { return {}; }
  void clearAssets() override {}
  Subscription OnLoadModel(Name, Name, std::function<void(host::Model)>) override { return {}; }
  Subscription LoadRenderTexture(Name, std::function<void(host::RenderTexture)>) override { return {}; }
  void setMainTexture(const host::Texture&, host::RenderTexture) override {}
  void PressAndDrag(const host::Texture&, const host::Model&) override {}
  std::vector<host::Model> models() const override { return {}; }
  std::string md5(std::string_view) const override { return {}; }
  void showDebug() override {}
  void AndroidOpenURL(Name) override {}
  void RestartApp() override {}

  host::Settings settings_{.dataDir = DATA_DIR};
  rig::FakeClock clock_;
  // Needs `clock_` built before it, as `account_` needs this scheduler; members are built in the
  // order they are declared.
  host::Scheduler scheduler_{clock_};
  host::Preferences preferences_{DATA_DIR};
  rig::FakeSocket socket_;
  rig::FakeWeb web_;
  rig::FakeSound sound_;
  host::SignInSheet account_{settings_, preferences_, scheduler_, *this};
  // Stays last: it is handed members declared above, and being destroyed first it goes while they
  // still exist.
  client::Client client_{
      {settings_, scheduler_, preferences_, *this, *this, socket_, web_, sound_, account_, *this}};
};
