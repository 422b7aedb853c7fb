// The hero that the role screen shows; that screen writes both models.
#pragma once

#include <optional>

#include "host/Single.h"
#include "proto/hero.pb.h"

namespace client {

struct RoleTeamModel : Single<RoleTeamModel> {
  int64_t crtHeroId = 0;  // 0 for an empty slot
  int64_t crtHeroNodeId = 0;
};

struct RoleInfoModel : Single<RoleInfoModel> {
  std::optional<proto::HeroInfo> heroInfo;
};

}  // namespace client
