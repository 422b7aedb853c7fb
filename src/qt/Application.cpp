#include "qt/Application.h"

#include <QCryptographicHash>

namespace qthost {

Application::Application(host::Settings settings, const QString& assetsDir, Devices devices)
    : settings_(std::move(settings)),
      devices_(std::move(devices)),
      preferences_(settings_.stateDir),
      stage_(devices_.scheduler, assetsDir),
      scene_(stage_.engine(), assetsDir),
      debugView_(stage_) {
  createClient();
}

std::string Application::md5(std::string_view text) const {
  return QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex().toStdString();
}

// The client keeps nothing outside its own object, so a new one is as good as a new process.
void Application::RestartApp() {
  restart_ = devices_.scheduler.post([this] {
    client_->OnDestroy();
    client_.reset();
    devices_.network.InitSocket();
    devices_.sound.PlayBacksound("sound/bg", false);
    createClient();
    start();
  });
}

// Each client starts on a freshly loaded scene.
void Application::createClient() {
  signInSheet_.emplace(settings_, preferences_, devices_.scheduler, stage_);
  client_.emplace(host::Host{settings_, devices_.scheduler, preferences_, stage_, scene_, devices_.network,
                             devices_.web, devices_.sound, *signInSheet_, *this});
  client_->OnLevelWasLoaded(0);
}

}  // namespace qthost
