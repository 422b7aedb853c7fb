// A mount, by its row of static_saddlehorse, shown through the render texture.
#pragma once

#include "client/Avatar/Avatar.h"

namespace client {

class HorseAvatar : public Avatar {
 public:
  // Both replace the mount. The callback runs before the mount takes its own placement.
  void inits(std::int64_t stcId, LoadedCallBack callback);
  void ChangeModel(std::int64_t stcId, LoadedCallBack callback) { inits(stcId, std::move(callback)); }

 private:
  void InitData();
  void onloaded();

  // The screen's own callback.
  LoadedCallBack modelloadedback_;
};

}  // namespace client
