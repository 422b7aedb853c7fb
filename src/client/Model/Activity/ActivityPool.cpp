#include "client/Model/Activity/ActivityPool.h"

#include "host/Concat.h"

namespace client {

ActivityPool::Pool& ActivityPool::poolOf(std::string_view uiName, std::string_view itemName) {
  return pools_[host::concat(uiName, itemName)];
}

void ActivityPool::park(Pool& pool, const host::Object& item) const {
  item.setActive(false);
  item.setParent(tempSaveUI_);
  pool.hidingPool.push_back(item);
}

void ActivityPool::RemoveItem(std::string_view uiName, std::string_view itemName, const host::Object& item) {
  Pool& pool = poolOf(uiName, itemName);
  if (!item || std::erase(pool.usingPool, item) == 0) return;
  park(pool, item);
}

// The pool keeps each item as its root object, so the two are one.
void ActivityPool::RemoveItemByGo(std::string_view uiName, std::string_view itemName,
                                  const host::Object& gameObj) {
  RemoveItem(uiName, itemName, gameObj);
}

// Backwards, since each removal takes a child away from the parent.
void ActivityPool::RemoveAllChildItem(std::string_view uiName, std::string_view itemName,
                                      const host::Object& parentGameObj) {
  const std::vector<host::Object> children = parentGameObj.children();
  for (auto child = children.rbegin(); child != children.rend(); ++child)
    RemoveItemByGo(uiName, itemName, *child);
}

}  // namespace client
