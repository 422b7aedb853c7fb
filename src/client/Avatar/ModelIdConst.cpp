/*
 * Fills one lookup table each for bodies, mounts and wings, and answers every check with a single
 * lookup. An id without an entry comes back unchanged.
 */
#include "client/Avatar/ModelIdConst.h"

#include "client/Common/define.h"

namespace client {
namespace {

// In this range an odd id shares the model of the even one below it.
constexpr ModelId kFirstOddWing = 13003;
// Included in the range, so 13035 becomes 13034.
constexpr ModelId kLastOddWing = 13035;

// Looks up once and does not follow chains, so a target that is also a key would not be mapped
// further.
ModelId remap(const std::map<ModelId, ModelId>& assets, ModelId id) {
  const auto entry = assets.find(id);
  return entry == assets.end() ? id : entry->second;
}

}  // namespace

ModelIdConst::ModelIdConst()
    : dic_{{11924, 9000020}, {11925, 9000021}, {12000, 9000030}, {12001, 9000031}, {12004, 9000040},
           {12005, 9000041}, {11601, 11211},   {11602, 11301},   {11603, 11461},   {11604, 11521},
           {11605, 11541},   {11606, 11531},   {11607, 11201},   {11608, 11041},   {11609, 11191},
           {11930, 101},     {11931, 201}},
      horsedic_{{14170, 9000026}, {14190, 9000036}, {14200, 9000046}},
      wingdic_{{9000014, 13024}, {9000015, 13024}, {9000024, 13024}, {9000025, 13024},
               {9000034, 13028}, {9000035, 13028}, {9000044, 13032}, {9000045, 13032}} {
  // Adds only odd keys with even targets, such as 13025 to 13024. No wing target is itself a key,
  // which is what lets an id be checked twice: 9000014 gives 13024, and 13024 stays.
  for (ModelId id = kFirstOddWing; id <= kLastOddWing; id += 2) wingdic_[id] = id - 1;
}

ModelId ModelIdConst::CheckHeroId(ModelId id) { return AppConst::isCN() ? remap(get().dic_, id) : id; }

ModelId ModelIdConst::CheckHorseId(ModelId id) { return AppConst::isCN() ? remap(get().horsedic_, id) : id; }

// Wings are mapped in every edition, with no test for China as above.
std::optional<ModelId> ModelIdConst::CheckWingId(std::optional<ModelId> id) {
  if (!id) return std::nullopt;
  return remap(get().wingdic_, *id);
}

}  // namespace client
