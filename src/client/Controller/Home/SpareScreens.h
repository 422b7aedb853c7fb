// Screens that have a name in the registry, but that no road opens.
#pragma once

#include "client/Logic/UIManager.h"
#include "client/View/UI/FashionPop.h"
#include "client/View/UI/FashionPreviewPop.h"
#include "client/View/UI/PanelTest.h"
#include "client/View/UI/Version2.h"

namespace client {

// Does nothing but close when it is tapped.
template <class View>
class BlankCtrl final : public View {
  void Init() override { this->OnTap(this->GetSelfGameObj(), &BlankCtrl::Close); }
};

using PanelTestCtrl = BlankCtrl<PanelTest>;
// FashionPopNew has taken over the work of these two.
using FashionPopCtrl = BlankCtrl<FashionPop>;
using FashionPreviewPopCtrl = BlankCtrl<FashionPreviewPop>;

// A picture that leads to the home screens.
class Version2Ctrl final : public Version2 {
  void Init() override {
    OnTap(Sprite_Biannian, [this] {
      Close();
      UIManager::ShowUI(CtrlNames::HeadPanel);
      UIManager::ShowUI(CtrlNames::BottomIconPanel);
      UIManager::ShowUI(CtrlNames::RolePanel);
    });
  }
};

}  // namespace client
