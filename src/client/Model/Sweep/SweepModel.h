// What outlasts a sweep screen.
#pragma once

#include "client/Common/FeatureIds.h"
#include "client/Common/Subscriber.h"

namespace client {

class SweepModel : public Single<SweepModel>, public Subscriber {
 public:
  static constexpr int TYPE_ARNEA = Feature::Arena;  // the game's spelling
  static constexpr int TYPE_HERO_TRIAL = Feature::HeroTrial;
  static constexpr int TYPE_ABYSS = Feature::Abyss;
  static constexpr int TYPE_PET_AWAKE_ROAD = Feature::PetAwakenRoad;

  // Runs the task even if the screen closes meanwhile, so the task must not refer to the screen.
  void RunAfter(host::Duration delay, std::function<void()> task) {
    Hold(scheduler().after(delay, std::move(task)));
  }

  // The sweep screen that was shown last.
  int curSweepFuncId = 0;
};

}  // namespace client
