/*
 * Plays sounds, sets layers and tags through a whole object tree by recursion, and rounds numbers.
 * Only PlaySound looks at a stored preference; PlayMusic leaves that to its caller.
 */
#include "client/Common/functions.h"

#include <cmath>

#include "client/Common/define.h"

namespace client {

void PlaySound(std::string_view name) {
  if (PlayerPrefs().number(PlayerPrefsConst::Sound) == 0) return;
  soundMgr().LoadAudioClip(concat("sound/", name));
}

void PlayMusic(bool on) { soundMgr().PlayBacksound(concat("sound/", SoundConst::BG), on); }

void LayerFunc(const host::Object& object, int layer) {
  object.setLayer(layer);
  for (const host::Object& child : object.children()) LayerFunc(child, layer);
}

void TagFunc(const host::Object& object, const std::string& tag) {
  object.setTag(tag);
  for (const host::Object& child : object.children()) TagFunc(child, tag);
}

double math::round(double number) {
  const double below = std::floor(number);
  // For -2.4 the floor is -3 and the rest 0.6, so the result is -2.
  return number - below > 0.5 ? below + 1 : below;
}

}  // namespace client
