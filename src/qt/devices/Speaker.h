// Plays the WAV files below the assets' "sound" folder. Without an audio device it stays silent.
#pragma once

#include <QSoundEffect>
#include <map>

#include "host/Host.h"

namespace qthost {

class Speaker final : public host::SoundManager {
 public:
  explicit Speaker(QString assetsDir) : assetsDir_(std::move(assetsDir)) {}

  void LoadAudioClip(const std::string& path) override;
  void PlayBacksound(const std::string& path, bool on) override;

 private:
  QSoundEffect* clipAt(const std::string& path);

  QString assetsDir_;
  std::map<std::string, std::unique_ptr<QSoundEffect>> clips_;
  QSoundEffect* music_ = nullptr;
};

}  // namespace qthost
