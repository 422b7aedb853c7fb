#include "client/Controller/Home/SettingPanelCtrl.h"

#include "client/Common/LocaleMgr.h"
#include "client/Common/Texts/Home.h"
#include "client/Common/functions.h"

namespace client {

void SettingPanelCtrl::Init() {
  OnTap(Button_OK, &Self::okHandle);
  OnTap(Button_Close, &Self::DoClose);
  OnTap(GetSelfGameObj(), &Self::DoClose);
  Label_PanelTitle.setText(LocaleMgr::getStr(Text::SettingsTitle));
  Label_btn.setText(LocaleMgr::getStr(Text::OK));
  Label_Music.setText(LocaleMgr::getStr(Text::Music));
  Label_Sound.setText(LocaleMgr::getStr(Text::SoundEffects));

  // The asset has both switches on, so opening the popup stores nothing new.
  Toggle_Music.onChange(Bind(&Self::ChangeTab1));
  Toggle_Sound.onChange(Bind(&Self::ChangeTab2));
  Toggle_Music.setValue(PlayerPrefs().number(PlayerPrefsConst::Music) != 0);
  Toggle_Sound.setValue(PlayerPrefs().number(PlayerPrefsConst::Sound) != 0);
}

// The switches stored themselves as they changed.
void SettingPanelCtrl::okHandle() { DoClose(); }
void SettingPanelCtrl::DoClose() { Close(); }

// Music
void SettingPanelCtrl::ChangeTab1() {
  PlayerPrefs().setNumber(PlayerPrefsConst::Music, Toggle_Music.value());
  PlayMusic(Toggle_Music.value());
}

// Sound effects
void SettingPanelCtrl::ChangeTab2() {
  PlayerPrefs().setNumber(PlayerPrefsConst::Sound, Toggle_Sound.value());
}

}  // namespace client
