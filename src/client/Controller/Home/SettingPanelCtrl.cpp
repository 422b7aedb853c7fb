#include "client/Controller/Home/SettingPanelCtrl.h"

#include "client/Common/LocaleMgr.h"
#include "client/Common/functions.h"

namespace client {
namespace Text {
constexpr int SettingsTitle = 9010900;
constexpr int Music = 10900038;
constexpr int SoundEffects = 9796020;
}  // namespace Text

void SettingPanelCtrl::Init() {
  OnTap(Button_OK, &Self::Close);
  OnTap(Button_Close, &Self::Close);
  OnTap(GetSelfGameObj(), &Self::Close);
  Label_PanelTitle.setText(LocaleMgr::getStr(Text::SettingsTitle));
  Label_btn.setText(LocaleMgr::getStr(Text::OK));
  Label_Music.setText(LocaleMgr::getStr(Text::Music));
  Label_Sound.setText(LocaleMgr::getStr(Text::SoundEffects));

  // The asset has both switches on, so opening the popup stores nothing new.
  Toggle_Music.onChange(Bind(&Self::ChangeMusic));
  Toggle_Sound.onChange(Bind(&Self::ChangeSound));
  Toggle_Music.setValue(PlayerPrefs().number(PlayerPrefsConst::Music) != 0);
  Toggle_Sound.setValue(PlayerPrefs().number(PlayerPrefsConst::Sound) != 0);
}

void SettingPanelCtrl::ChangeMusic() {
  PlayerPrefs().setNumber(PlayerPrefsConst::Music, Toggle_Music.value());
  PlayMusic(Toggle_Music.value());
}

void SettingPanelCtrl::ChangeSound() {
  PlayerPrefs().setNumber(PlayerPrefsConst::Sound, Toggle_Sound.value());
}

}  // namespace client
