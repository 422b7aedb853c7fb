// Keeps the rows and icons of a closed detail panel for the next one, which saves building them anew.
#pragma once

#include <deque>
#include <map>

#include "host/Objects.h"
#include "host/Single.h"

namespace client {

// Items are pooled by screen name and template name. The pool never destroys one.
class ActivityPool : public Single<ActivityPool> {
 public:
  // Hidden items are parked under this root, and end with it.
  void SetTempSaveUI(const host::Object& root) { tempSaveUI_ = root; }

  // The item that has been hidden longest, or else a new clone from `owner`. The caller places and shows it.
  template <class Item>
  Item CreateItem(std::string_view uiName, const host::Object& owner) {
    return Item(take(uiName, Item::kName, owner));
  }

  // Leaves alone what the pool has not handed out under these names.
  void RemoveItem(std::string_view uiName, std::string_view itemName, const host::Object& item);
  void RemoveAllChildItem(std::string_view uiName, std::string_view itemName, const host::Object& parent);

  // Forgets every item, and touches none.
  void Dispose() { pools_.clear(); }

 private:
  struct Pool {
    std::vector<host::Object> usingPool;
    std::deque<host::Object> hidingPool;
  };

  Pool& GetPool(std::string_view uiName, std::string_view itemName);
  host::Object take(std::string_view uiName, std::string_view itemName, const host::Object& owner);

  std::map<std::string, Pool> pools_;
  host::Object tempSaveUI_;
};

}  // namespace client
