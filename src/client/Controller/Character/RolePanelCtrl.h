// The role screen: the heroes of the team one at a time, each with its figure, attributes and gear.
#pragma once

#include "client/Avatar/PlayerAvatar.h"
#include "client/Model/Hero/HeroModel.h"
#include "client/Model/Hero/NpcPropVo.h"
#include "client/Model/Hero/RoleTeamUtil.h"
#include "client/View/UI/RolePanel.h"

namespace client {

class RolePanelCtrl final : public RolePanel {
  using Self = RolePanelCtrl;

  struct GearPlace {
    host::Sprite icon;
    host::Sprite frame;
    host::Label level;
  };

  void Init() override;
  void OnShow() override;
  void OnClose() override { avatar_.destroy(); }

  void StepSlot(int step);
  void EnableArrows(bool enabled);
  void ShowHero(const proto::HeroInfo* hero);
  void ShowAttributes();
  void FlipAttributePage();
  void ShowGear(const std::vector<EquipSlot>& slots);
  void OnGearTap(int place);
  const proto::PanelBaseInfo* shownSlotHero() const;
  void ShowFigure();
  void OnFashionChange();

  HeroModel::Team HeroList_;
  int nowHeroId_ = 1;  // the shown team slot, 1 to 5
  std::vector<EquipSlot> equipDataAry_;
  std::vector<EquipSlot> treasureDataAry_;
  std::vector<NpcPropVo> attributes_;
  std::size_t propIndex_ = 0;
  std::map<int, GearPlace> places_;
  PlayerAvatar avatar_;
  Subscription arrowLock_;
};

}  // namespace client
