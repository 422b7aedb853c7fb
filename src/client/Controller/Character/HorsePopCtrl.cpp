/*
 * Shows the mounts as tiles and, for the chosen one, its name, aura, state and model. OnShow
 * copies the list and adds the tiles in the same order, so the position that the showcase passes
 * on picks the matching entry of mounts_. One avatar object serves every mount, and a default
 * sprite covers the wait for its model.
 */
#include "client/Controller/Character/HorsePopCtrl.h"

#include "client/Common/LocaleMgr.h"
#include "client/Common/Texts/Character.h"
#include "client/Common/functions.h"
#include "client/Controller/Character/QualityColor.h"
#include "client/Model/Horse/HorseUtil.h"
#include "client/Stc/StcMgr.h"

namespace client {
void HorsePopCtrl::Init() {
  showcase_.DrawModelsIn(Texture_Model);
  Button_Ride.setActive(false);
  OnTap(GetSelfGameObj(), &HorsePopCtrl::Dismiss);
  OnTap(Button_Close, &HorsePopCtrl::Dismiss);
  Label_PanelTitle.setText(LocaleMgr::getStr(Text::Mount));
  Label_Name.setColor(ColorDefine::MORMAL_WORD);
}

void HorsePopCtrl::OnShow() {
  mounts_ = HorseModel::get().allHorseList;
  for (const HorseVo& mount : mounts_) showcase_.AddTile(CreateItem<Item_HorseItem>(), "horseicon", mount.id);
  showcase_.Select(0);
  PlaySound(SoundConst::CALL_HORSE);
}

void HorsePopCtrl::ShowMount(const HorseVo& mount) {
  Label_Name.setText(LocaleMgr::getStr(mount.name));
  ShowQuality(Label_Name, mount.quality);
  ShowAura(mount);
  ShowState(mount);
  Sprite_defaultBody.setActive(true);
  auto loaded = [this] {
    Sprite_defaultBody.setActive(false);
    scene().PressAndDrag(Texture_Model, avatar_._bodyAvatarTransform());
  };
  // The flag is set before inits is called, so a second mount chosen while the first is still
  // loading goes to ChangeModel, and inits runs only once.
  if (hasAvatar_) return avatar_.ChangeModel(mount.id, std::move(loaded));
  hasAvatar_ = true;
  avatar_.inits(mount.id, std::move(loaded));
}

void HorsePopCtrl::ShowAura(const HorseVo& mount) {
  const int64_t rank = HorseUtil::getRank(HorseModel::get().masterLevel);
  // The row is found by two columns together: the mount gives the node, and the player's master
  // level gives the rank.
  const auto skill = StcMgr::getVoByMultiColumnValue<StcSkillVo>({{"node_id", mount.glory}, {"level", rank}});
  if (!skill) return;
  Sprite_icon.setSpriteName(concat(skill->skill_icon));
  Label_skillName.setText(LocaleMgr::getStr(skill->name));
}

void HorsePopCtrl::ShowState(const HorseVo& mount) {
  const HorseModel& stable = HorseModel::get();
  const bool activated = stable.isActivated(mount.id);
  // The riding text is used only if the mount is activated as well.
  const int whenActivated = mount.id == stable.curHorseId ? Text::MountRiding : Text::CharacterActivated;
  Label_state.setText(LocaleMgr::getStr(activated ? whenActivated : Text::CharacterNotActivated));
  Label_state.setColor(activated ? ColorDefine::MORMAL_WORD : ColorDefine::RED_WORD);
}

void HorsePopCtrl::Dismiss() {
  Close();
  PlaySound(SoundConst::CLOSE_UI);
}

}  // namespace client
