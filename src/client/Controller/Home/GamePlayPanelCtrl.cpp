/*
 * Fills a grid with a card for each listed feature and opens the feature's screen on a tap. OnShow
 * fixes the order of the cards; AddFuncBtn looks the feature up, compares its level with the
 * player's and styles the card to match. A tap on an open card goes through OnFuncBtnClickHandler
 * to the UI manager.
 */
#include "client/Controller/Home/GamePlayPanelCtrl.h"

#include "client/Common/ColorLib.h"
#include "client/Common/FeatureIds.h"
#include "client/Common/LocaleConsts.h"
#include "client/Common/LocaleMgr.h"
#include "client/Common/StcMgrUseNewUtil.h"
#include "client/Common/Texts/Home.h"
#include "client/Common/Texts/Sign.h"
#include "client/Logic/UIManager.h"
#include "client/Model/Player/PlayerModel.h"
#include "client/Stc/StcMgr.h"

namespace client {
namespace {

// Retrieval has a title of its own; the other names are found by adding the feature id to a common
// base.
int nameTextOf(int featureId) {
  return featureId == Feature::Retrieval ? Text::RetrievalTitle
                                         : LocaleConsts::CARDINAL_MODULE_NAME_SPACE + featureId;
}

}  // namespace

void GamePlayPanelCtrl::OnShow() {
  AddFuncBtn(Feature::SignIn, CtrlNames::SignPanel);
  // The same screen as for SignIn; only the feature id passed along on the tap differs.
  AddFuncBtn(Feature::Retrieval, CtrlNames::SignPanel);
  AddFuncBtn(Feature::HeroTrial, CtrlNames::SweepHeroTrialPanel);
  AddFuncBtn(Feature::Abyss, CtrlNames::SweepAbyssPanel);
  AddFuncBtn(Feature::PetAwakenRoad, CtrlNames::SweepPetAwakenRoadPanel);
  AddFuncBtn(Feature::ResourceWar, CtrlNames::MinedPanel);
}

void GamePlayPanelCtrl::AddFuncBtn(int featureId, ScreenName<int> screen) {
  const auto card = CreateItem<Item_BtnFunc>();
  const auto feature = StcMgr::getFunctionVo(featureId);
  if (!feature) return;

  const std::int64_t level = StcMgrUseNewUtil::useLevelControl(feature->level);
  // Reaching the level is enough: a mode of level 30 is open at 30 and locked at 29. This is
  // settled as the card is made, so the card does not follow a later level-up.
  const bool isOpen = level <= PlayerModel::get().level;
  card.Sprite_Emblem.setSpriteName(concat("mode_", featureId));
  card.Label_Func.setText(LocaleMgr::getStr(nameTextOf(featureId)));
  card.Label_Func.setColor(isOpen ? ColorLib::C_WHITE : ColorLib::C_GRAY);
  card.Label_IsOpen.setText(isOpen ? "" : LocaleMgr::getStr(Text::ModeOpensAtLevel, {level}));
  card.m_OPLogicBase.setEnabled(isOpen);
  // Captured by copy, as both arguments must outlast this call.
  if (isOpen) OnTap(card.m_OPLogicBase, [=, this] { OnFuncBtnClickHandler(featureId, screen); });
}

// The grid stays open beneath the mode's screen.
void GamePlayPanelCtrl::OnFuncBtnClickHandler(int featureId, ScreenName<int> screen) {
  UIManager::ShowUI(screen, featureId);
}

}  // namespace client
