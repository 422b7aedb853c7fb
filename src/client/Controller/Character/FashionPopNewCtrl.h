// The costume popup: previews each suit on the character, and puts on its cloth or its wing.
#pragma once

#include "client/Avatar/PlayerAvatar.h"
#include "client/Controller/Character/Showcase.h"
#include "client/View/UI/FashionPopNew.h"

namespace client {

class FashionPopNewCtrl final : public FashionPopNew {
  using Self = FashionPopNewCtrl;

  struct WearButton {
    void setEnabled(bool enabled) const;

    host::Button button;
    host::Label caption;
    int kind = 0;
    int64_t itemId = 0;  // 0 when the suit has no such piece
  };

  void Init() override;
  void OnShow() override;
  void OnClose() override { avatar_.destroy(); }

  struct Suit {
    int64_t id;
    StcItemVo cloth;  // the permanent one
  };

  void ShowSuit(const Suit& suit);
  void ShowState(bool worn, bool activated);
  void OnBodyLoaded();
  void Wear(const WearButton& piece);
  void Dismiss();

  std::vector<Suit> suits_;
  Showcase showcase_{[this](std::size_t position) { ShowSuit(suits_[position]); }};
  WearButton cloth_;
  WearButton wing_;
  PlayerAvatar avatar_;
};

}  // namespace client
