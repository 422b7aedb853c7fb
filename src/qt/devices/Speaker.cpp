/*
 * Plays single clips and one looping piece of music, both taken from a map that clipAt fills at
 * first use.
 */
#include "qt/devices/Speaker.h"

#include <QFile>

#include "host/AssetName.h"
#include "host/Log.h"

namespace qthost {

void Speaker::LoadAudioClip(const std::string& path) {
  if (QSoundEffect* clip = clipAt(path)) clip->play();
}

void Speaker::PlayBacksound(const std::string& path, bool on) {
  // Turning music off stops whatever is playing, whichever path is given, and so does asking for a
  // missing clip.
  QSoundEffect* wanted = on ? clipAt(path) : nullptr;
  // Music that is already current is left alone and does not start over.
  if (wanted == music_) return;
  if (music_) music_->stop();
  music_ = wanted;
  if (!music_) return;
  music_->setLoopCount(QSoundEffect::Infinite);
  music_->play();
}

QSoundEffect* Speaker::clipAt(const std::string& path) {
  const auto [entry, isNew] = clips_.try_emplace(path);
  // A missing clip stays in the map as null, so it is looked for and warned about only once.
  if (!isNew) return entry->second.get();
  const QString file = assetsDir_ + '/' + QString::fromStdString(path) + ".wav";
  if (!path.starts_with("sound/") || !host::isAssetName(path) || !QFile::exists(file)) {
    host::logWarn("There is no clip ", path);
    return nullptr;
  }
  entry->second = std::make_unique<QSoundEffect>();
  entry->second->setSource(QUrl::fromLocalFile(file));
  return entry->second.get();
}

}  // namespace qthost
