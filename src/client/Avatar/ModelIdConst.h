// Turns the model ids of the tables into those of the model assets, where they differ.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "host/Single.h"

namespace client {

using ModelId = std::int64_t;

class ModelIdConst : public Single<ModelIdConst> {
 public:
  ModelIdConst();

  // Bodies and mounts differ in the China edition only.
  static ModelId CheckHeroId(ModelId id);
  static ModelId CheckHorseId(ModelId id);
  // Checking a wing's id twice does no harm.
  static std::optional<ModelId> CheckWingId(std::optional<ModelId> id);

 private:
  std::map<ModelId, ModelId> dic_;
  std::map<ModelId, ModelId> horsedic_;
  std::map<ModelId, ModelId> wingdic_;
};

}  // namespace client
