#include "client/Model/Activity/ActivityPool.h"

#include "host/Concat.h"

namespace client {

ActivityPool::Pool& ActivityPool::GetPool(std::string_view uiName, std::string_view itemName) {
  return pools_[host::concat(uiName, itemName)];
}

host::Object ActivityPool::take(std::string_view uiName, std::string_view itemName,
                                const host::Object& owner) {
  Pool& pool = GetPool(uiName, itemName);
  if (pool.hidingPool.empty()) return pool.usingPool.emplace_back(owner.cloneItem(itemName));
  pool.usingPool.push_back(pool.hidingPool.front());
  pool.hidingPool.pop_front();
  return pool.usingPool.back();
}

void ActivityPool::RemoveItem(std::string_view uiName, std::string_view itemName, const host::Object& item) {
  Pool& pool = GetPool(uiName, itemName);
  if (!item || std::erase(pool.usingPool, item) == 0) return;
  item.setActive(false);
  item.setParent(tempSaveUI_);
  pool.hidingPool.push_back(item);
}

void ActivityPool::RemoveAllChildItem(std::string_view uiName, std::string_view itemName,
                                      const host::Object& parent) {
  const std::vector<host::Object> children = parent.children();
  for (auto child = children.rbegin(); child != children.rend(); ++child)
    RemoveItem(uiName, itemName, *child);
}

}  // namespace client
