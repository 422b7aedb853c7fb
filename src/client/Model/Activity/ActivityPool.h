// Keeps the rows and icons of a closed detail panel for the next one, which saves building them anew.
#pragma once

#include <deque>
#include <map>

#include "client/View/Base/UIInterface.h"
#include "host/Objects.h"
#include "host/Single.h"

namespace client {

// Items are pooled by screen name and template name. The pool never destroys one.
class ActivityPool : public Single<ActivityPool> {
 public:
  // Hidden items are parked under this root, and end with it.
  void SetTempSaveUI(const host::Object& root) { tempSaveUI_ = root; }

  // The item that has been hidden longest, or else a new clone from `bindUIBase`. The caller places and shows
  // it.
  template <class Item>
  Item CreateItem(std::string_view uiName, const host::Object& bindUIBase) {
    Pool& pool = poolOf(uiName, Item::kName);
    if (pool.hidingPool.empty()) {
      const Item item = makeOne<Item>(bindUIBase);
      pool.usingPool.push_back(item.m_OPLogicBase);
      return item;
    }
    pool.usingPool.push_back(pool.hidingPool.front());
    pool.hidingPool.pop_front();
    // The clone was made and bound to its screen once; these are new handles on it.
    Item item(pool.usingPool.back());
    item.name = Item::kName;
    item.BindWidgets();
    return item;
  }

  // Makes `count` items ahead of need, hidden.
  template <class Item>
  void PreloadItem(std::string_view uiName, const host::Object& bindUIBase, int count) {
    Pool& pool = poolOf(uiName, Item::kName);
    for (int made = 0; made < count; ++made) park(pool, makeOne<Item>(bindUIBase).m_OPLogicBase);
  }

  // Leave alone what the pool has not handed out under these names.
  void RemoveItem(std::string_view uiName, std::string_view itemName, const host::Object& item);
  void RemoveItemByGo(std::string_view uiName, std::string_view itemName, const host::Object& gameObj);
  void RemoveAllChildItem(std::string_view uiName, std::string_view itemName,
                          const host::Object& parentGameObj);

  // Forgets every item, and touches none.
  void Dispose() { pools_.clear(); }

  struct Pool {
    std::vector<host::Object> usingPool;
    std::deque<host::Object> hidingPool;
  };
  // The items handed out and the hidden ones, of these names.
  std::pair<const std::vector<host::Object>&, const std::deque<host::Object>&> GetPool(
      std::string_view uiName, std::string_view itemName) {
    const Pool& pool = poolOf(uiName, itemName);
    return {pool.usingPool, pool.hidingPool};
  }

 private:
  template <class Item>
  static Item makeOne(const host::Object& bindUIBase) {
    return UIInterface::OnCreateItems<Item>(bindUIBase, 1).front();
  }

  Pool& poolOf(std::string_view uiName, std::string_view itemName);
  void park(Pool& pool, const host::Object& item) const;

  std::map<std::string, Pool, std::less<>> pools_;
  host::Object tempSaveUI_;
};

}  // namespace client
