/*
 * Sets sprites and loads atlases by edition: the China edition goes through WithChinaAtlas and its
 * cache, the other acts at once.
 */
#include "client/View/Base/UIInterface.h"

namespace client {

void UIInterface::SetSpriteName(const host::Sprite& sprite, const std::string& atlasName,
                                const std::string& spriteName) {
  if (!AppConst::isCN()) {
    sprite.setSpriteName(spriteName);
    return;
  }
  get().WithChinaAtlas(atlasName, [sprite, spriteName](const std::string& atlas) {
    sprite.setAtlas(atlas);
    sprite.setSpriteName(spriteName);
  });
}

// The callback is called unchecked, so it must not be empty.
void UIInterface::LoadAtlas(const std::string& atlasName, const std::function<void()>& callback) {
  if (!AppConst::isCN()) {
    callback();
    return;
  }
  get().WithChinaAtlas(atlasName, [callback](const std::string&) { callback(); });
}

// The atlas "Item" is kept under "Item_cn". A cached one is used before this returns, otherwise
// `use` waits for the load.
void UIInterface::WithChinaAtlas(const std::string& atlasName,
                                 const std::function<void(const std::string&)>& use) {
  const std::string key = atlasName + "_cn";
  if (const auto cached = atlases_.find(key); cached != atlases_.end()) {
    use(cached->second);
    return;
  }
  Hold(stage().LoadAtlas("Textures/Atlas/" + key, [this, key, use](const std::string& atlas) {
    atlases_[key] = atlas;
    use(atlas);
  }));
}

}  // namespace client
