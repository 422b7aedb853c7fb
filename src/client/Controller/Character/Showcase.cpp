/*
 * Keeps one tile marked as chosen and reports its position to the popup. Tiles are added first,
 * then Select shows one. Taps pass through a lock, while a direct call to Select does not.
 */
#include "client/Controller/Character/Showcase.h"

#include "host/Scene.h"

namespace client {
namespace {

constexpr std::chrono::milliseconds kSelectionLockTime{500};

}  // namespace

void Showcase::DrawModelsIn(const host::Texture& picture) {
  Hold(scene().LoadRenderTexture(host::kPopTextureRender, [picture](host::RenderTexture texture) {
    scene().setMainTexture(picture, texture);
  }));
}

void Showcase::Select(std::size_t position) {
  if (position >= selectionFrames_.size()) return;
  nowSelectIndex_ = position + 1;
  for (std::size_t each = 0; each < selectionFrames_.size(); ++each)
    selectionFrames_[each].setActive(each + 1 == nowSelectIndex_);
  show_(position);
}

bool Showcase::TryLock(host::Duration time) {
  if (isChanging_.pending()) return false;
  // The empty callback is on purpose: only the pending time matters.
  isChanging_ = scheduler().after(time, [] {});
  return true;
}

void Showcase::OnTileTap(std::size_t position) {
  if (TryLock(kSelectionLockTime)) Select(position);
}

}  // namespace client
