/*
 * Previews the player's suits one at a time and asks FashionModel to put on the shown suit's cloth
 * or wing. OnShow fills suits_ and the tiles in step, so a tile's position is also the index of
 * its suit, and the showcase hands that position back to ShowSuit. ShowSuit stores the item ids
 * that a later tap passes to Wear. The model arrives through a callback, and a default sprite
 * stands in until then.
 */
#include "client/Controller/Character/FashionPopNewCtrl.h"

#include "client/Common/LocaleMgr.h"
#include "client/Common/Texts/Character.h"
#include "client/Common/functions.h"
#include "client/Controller/Character/QualityColor.h"
#include "client/Model/Bag/BagConsts.h"
#include "client/Model/Fashion/FashionModel.h"
#include "client/Stc/StcMgr.h"

namespace client {
namespace {

constexpr host::Vec3 kModelPosition{-0.04, -0.64, 1};
constexpr double kModelScale = 0.45;
constexpr std::chrono::seconds kWearLockTime{1};

}  // namespace

void FashionPopNewCtrl::WearButton::setEnabled(bool enabled) const {
  button.setEnabled(enabled);
  caption.setColor(enabled ? ColorDefine::MORMAL_WORD : ColorDefine::GRAY);
}

void FashionPopNewCtrl::Init() {
  cloth_ = {Button_Cloth, Label_btncloth, BagConsts::CLOTH};
  wing_ = {Button_Wing, Label_btnwing, BagConsts::WING};
  // The handlers keep pointers to the two members and read itemId at the tap, so they act on the
  // suit shown then. Both buttons stay off until ShowSuit enables them.
  for (const WearButton* piece : {&cloth_, &wing_}) {
    piece->setEnabled(false);
    OnTap(piece->button, [this, piece] { Wear(*piece); });
  }
  OnTap(GetSelfGameObj(), &Self::Dismiss);
  OnTap(Button_Close, &Self::Dismiss);
  OnTap(Texture_Model, [this] { avatar_.Play(); });
  Label_PanelTitle.setText(LocaleMgr::getStr(Text::Costume));
  Label_btncloth.setText(LocaleMgr::getVersionLang("Cloth On", "使用衣服"));
  Label_btnwing.setText(LocaleMgr::getVersionLang("Wing On", "使用翅膀"));
  showcase_.DrawModelsIn(Texture_Model);
}

// A suit whose cloth has no row (the lookup has said so in the log) gets no tile.
void FashionPopNewCtrl::OnShow() {
  FashionModel& fashion = FashionModel::get();
  for (const int64_t suitId : fashion.fashionSuitList()) {
    const auto cloth = StcMgr::getItemVo(fashion.getFashionCloth(suitId));
    if (!cloth) continue;
    suits_.push_back({suitId, *cloth});
    showcase_.AddTile(CreateItem<Item_FashionItem>(), "items", cloth->icon);
  }
  // With no tiles this does nothing, and both buttons stay off.
  showcase_.Select(0);
}

void FashionPopNewCtrl::ShowSuit(const Suit& suit) {
  FashionModel& fashion = FashionModel::get();
  const int64_t suitId = suit.id;
  const StcItemVo& cloth = suit.cloth;
  cloth_.itemId = cloth.id;
  wing_.itemId = fashion.getFashionWing(suitId);

  const bool worn = cloth.id == fashion.usingClothId();
  const bool activated = fashion.hasActivatedClothBySuitId(suitId);
  ShowState(worn, activated);
  // A cloth that is activated but already worn leaves its button grey. The wing is judged on its
  // own, so one button can be on while the other is off.
  cloth_.setEnabled(activated && !worn);
  wing_.setEnabled(fashion.hasActivatedWingBySuitId(suitId) && wing_.itemId != fashion.usingWingId());
  Label_Name.setText(LocaleMgr::getStr(cloth.name));
  ShowQuality(Label_Name, cloth.quality);

  Sprite_defaultBody.setActive(true);
  avatar_.ShowModel(cloth.id, PlayerAvatar::wingModelOf(wing_.itemId), AvatarType::Costume,
                    [this] { OnBodyLoaded(); });
}

void FashionPopNewCtrl::ShowState(bool worn, bool activated) {
  Label_state.setText(
      worn ? LocaleMgr::getVersionLang("On", "当前穿戴")
           : LocaleMgr::getStr(activated ? Text::CharacterActivated : Text::CharacterNotActivated));
  Label_state.setColor(worn || activated ? ColorDefine::GREEN_WORD : ColorDefine::RED_WORD);
}

void FashionPopNewCtrl::OnBodyLoaded() {
  Sprite_defaultBody.setActive(false);
  avatar_.Layer(host::kRenderTextureLayer);
  avatar_.LocalPosition(kModelPosition);
  avatar_.LocalScale(kModelScale);
  avatar_.InitWingAvatar(avatar_.wingId());
  scene().PressAndDrag(Texture_Model, avatar_._bodyAvatarTransform());
}

void FashionPopNewCtrl::Wear(const WearButton& piece) {
  // The lock is the one that tile taps take, so for a second after this tap neither button nor a
  // tile responds, and a tap just after choosing a tile is dropped too.
  if (!showcase_.TryLock(kWearLockTime)) return;
  FashionModel::get().clothesWear(piece.kind, piece.itemId);
  piece.setEnabled(false);
}

void FashionPopNewCtrl::Dismiss() {
  PlaySound(SoundConst::CLOSE_UI);
  Close();
}

}  // namespace client
