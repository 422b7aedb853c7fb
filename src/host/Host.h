// Everything that the client asks of the program it runs in. All of it is called on one thread, and
// every answer comes after the call that asked for it has returned.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/Objects.h"
#include "host/Preferences.h"
#include "host/Scene.h"
#include "host/Scheduler.h"
#include "host/Settings.h"
#include "host/Subscription.h"

namespace host {

// The canvas and the assets that screens are made of.
class Stage {
 public:
  virtual ~Stage() = default;
  // Builds the screen asset, active. The root is empty when the asset is broken; the log says why.
  virtual Subscription OnCreateOPLogic(const std::string& name, std::function<void(Widget root)> done) = 0;
  // `path` is "Textures/Atlas/" and a name; the answer is what Sprite::setAtlas takes.
  virtual Subscription LoadAtlas(const std::string& path, std::function<void(const std::string&)> done) = 0;
  // Forgets cached art that nothing shows.
  virtual void clearAssets() = 0;
};

// The host's own events, delivered under numbers that no frame may use.
enum SocketEvent { kConnected = 101, kConnectionLost = 102, kConnectionClosed = 103 };

class NetworkManager {
 public:
  using Receiver = std::function<void(int key, std::string_view body)>;

  virtual ~NetworkManager() = default;
  virtual Subscription onReceive(Receiver receiver) = 0;
  // After lost connections the attempt waits, longer each time.
  virtual void SendConnect(const std::string& address, const std::string& port) = 0;
  // Dropped while there is no connection.
  virtual void SendMsg(int command, std::string_view body) = 0;
  // Closes the connection and forgets its failures.
  virtual void InitSocket() = 0;
};

struct WebReply {
  std::string body;
  // Why there is no body. It never quotes the address, which may hold a token.
  std::optional<std::string> failure;
};

class Web {
 public:
  using Form = std::vector<std::pair<std::string, std::string>>;
  using Done = std::function<void(const WebReply&)>;

  virtual ~Web() = default;
  virtual Subscription get(const std::string& url, Done done) = 0;
  virtual Subscription post(const std::string& url, const Form& form, Done done) = 0;
};

class SoundManager {
 public:
  virtual ~SoundManager() = default;
  // Paths begin with "sound/".
  virtual void LoadAudioClip(const std::string& path) = 0;
  // Music that is playing already plays on.
  virtual void PlayBacksound(const std::string& path, bool on) = 0;
};

enum class LoginType { None = 0, Mirovane = 1, Facebook = 2 };

class AccountSdk {
 public:
  virtual ~AccountSdk() = default;
  // The answer is login type, account name, token and app id, joined by "|".
  virtual Subscription onLogin(std::function<void(const std::string& answer)> handler) = 0;
  virtual Subscription onLogout(Handler handler) = 0;
  virtual void CallInit(LoginType type) = 0;
  virtual void ChangeAccount() = 0;
  // The type of the last login, kept between runs.
  virtual LoginType LoginLocalData() const = 0;
  virtual void setLoginLocalData(LoginType type) = 0;
};

class NativeBridge {
 public:
  virtual ~NativeBridge() = default;
  // 32 lower-case hexadecimal digits.
  virtual std::string md5(std::string_view text) const = 0;
  virtual void showDebug() = 0;
  virtual void AndroidOpenURL(const std::string& address) = 0;
  virtual void RestartApp() = 0;
};

struct Host {
  const Settings& settings;
  Scheduler& scheduler;
  Preferences& preferences;
  Stage& stage;
  Scene& scene;
  NetworkManager& network;
  Web& web;
  SoundManager& sound;
  AccountSdk& account;
  NativeBridge& bridge;
};

}  // namespace host
