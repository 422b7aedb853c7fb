/*
 * Builds the client's single instances as one object, registers the screens' controllers, and
 * opens LoginStart when the host reports that it is ready. The constructor has to run defineUI
 * before that, since ShowUI can open only names that have a factory.
 */
#include "client/Main.h"

#include "client/ClientConfig.h"
#include "client/Common/Event.h"
#include "client/Common/LocaleMgr.h"
#include "client/Common/PeerWarnings.h"
#include "client/Common/RequestOwners.h"
#include "client/Common/define.h"
#include "client/Controller/Login/LoginStartCtrl.h"
#include "client/Controller/defineUI.h"
#include "client/Logic/Alert.h"
#include "client/Logic/Network.h"
#include "client/Logic/UIManager.h"
#include "client/Model/Login/LoginAccount.h"
#include "client/Model/Models.h"
#include "client/Stc/StcMgr.h"
#include "client/View/Base/UIInterface.h"

namespace client {

// In the order of their creation; each may use those above it, to the end of its life.
struct Client::Instances {
  explicit Instances(const host::Host& host) : hostManagers(host) {}

  HostManagers hostManagers;
  ClientConfig config;
  Event events;
  RequestOwners requestOwners;
  PeerWarnings peerWarnings;
  // The language is passed as a function, so each call reads what ClientConfig holds at that
  // moment.
  StcMgr tables{Util::DataPath(), AppConst::isCN(), [] { return ClientConfig::get().language; }};
  LocaleMgr locale;
  Network network;
  SdkAccount account;
  Models models;
  UIInterface atlases;
  Alert alert;
  UIManager screens;
  // Being last, the two subscriptions end first, before the screens and models that their handlers
  // may reach are gone.
  Subscription login = accountSdk().onLogin(LoginStartCtrl::LoginComplete);
  Subscription logout = accountSdk().onLogout(LoginStartCtrl::LogoutComplete);
};

Client::Client(const host::Host& host) : instances_(std::make_unique<Instances>(host)) {
  defineUI(instances_->screens);
  UIManager::Init();
}

Client::~Client() = default;

void Client::OnLevelWasLoaded(int /*level*/) {
  // Scene time counts from this mark: set at 12 s, a clock reading of 15 s means 3 s since the
  // load.
  instances_->hostManagers.levelLoadedAt = scheduler().clock().elapsed();
}

void Client::OnInitOK() {
  log("Solmere II Companion is ready");
  UIManager::ShowUI(CtrlNames::LoginStart);
}

}  // namespace client
