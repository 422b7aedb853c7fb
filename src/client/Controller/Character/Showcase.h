// What the costume and mount popups share: a row of tiles to choose from, and a picture of the chosen model.
#pragma once

#include <vector>

#include "client/Common/define.h"
#include "client/View/Base/UIInterface.h"

namespace client {

class Showcase : public Subscriber {
 public:
  // `show` is told the position of each tile that becomes the chosen one, from 0.
  explicit Showcase(std::function<void(std::size_t position)> show) : show_(std::move(show)) {}

  void DrawModelsIn(const host::Texture& picture);

  template <class Item>
  void AddTile(const Item& tile, const std::string& atlas, int64_t icon) {
    UIInterface::SetSpriteName(tile.Sprite_icon, atlas, concat(icon));
    OnTap(tile.m_OPLogicBase, [this, position = selectionFrames_.size()] { OnTileTap(position); });
    selectionFrames_.push_back(tile.Sprite_IconSelect);
  }

  // Does nothing where there is no such tile.
  void Select(std::size_t position);
  std::size_t nowSelectIndex() const { return nowSelectIndex_; }

  // Ignores the player's input for that long. False while an earlier lock still holds.
  bool TryLock(host::Duration time);

 private:
  void OnTileTap(std::size_t position);

  std::function<void(std::size_t)> show_;
  std::vector<host::Sprite> selectionFrames_;
  std::size_t nowSelectIndex_ = 1;  // the chosen tile, from 1
  Subscription isChanging_;
};

}  // namespace client
