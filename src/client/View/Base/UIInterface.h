// What screens share: blocks of list items, and sprites from the edition's own atlases.
#pragma once

#include <map>

#include "client/Common/Subscriber.h"

namespace client {

class UIBase;

class UIInterface : public Single<UIInterface>, public Subscriber {
 public:
  // The one way to make list items: xNum by yNum clones of the template `Item::kName` below `owner`, row by
  // row, `w` and `h` apart, after the others under the template's parent. Under a grid or a table the
  // offsets are left at 0, since those place their children themselves. Each item belongs to `bindUIBase`,
  // or else to the screen open under the name of the view that declares it.
  template <class Item>
  static std::vector<Item> OnCreateItems(const host::Object& owner, int xNum, int yNum = 1, double w = 0,
                                         double h = 0, const UIBase* bindUIBase = nullptr) {
    std::vector<Item> items;
    for (int row = 0; row < yNum; ++row) {
      for (int column = 0; column < xNum; ++column) {
        Item& item = items.emplace_back(owner.cloneItem(Item::kName));
        item.m_bindUIBase = bindUIBase;
        item.Init(Item::kUIName, Item::kName);
        if (w != 0 || h != 0) item.m_OPLogicBase.setPosition({column * w, row * h});
      }
    }
    return items;
  }
  // The warning that each list item leaves in the log.
  static constexpr std::string_view kItemMade = "UIItemBase Init ";

  static void SetSpriteName(const host::Sprite& sprite, const std::string& atlasName,
                            const std::string& spriteName);

  // Calls back once the edition's atlas is loaded; at once when there is nothing to load.
  static void LoadAtlas(const std::string& atlasName, const std::function<void()>& callback);

 private:
  void WithChinaAtlas(const std::string& atlasName, const std::function<void(const std::string& atlas)>& use);

  std::map<std::string, std::string> atlases_;
};

}  // namespace client
