/*
 * Steps one stage back along the pet road, using the chapter and stage tables. It looks inside the
 * stage's own chapter first and only then turns to the chapter before.
 */
#include "client/Model/Sweep/PetRoadRules.h"

#include <algorithm>

#include "client/Stc/StcMgr.h"

namespace client::PetRoadRules {
namespace {

std::vector<StcPetWakeupPlayStageVo> stagesOf(int64_t chapterId) {
  return StcMgr::getVoArrByColumnValue<StcPetWakeupPlayStageVo>("chapter_id", chapterId);
}

// The neighbour is found by sorted position, since ids may have gaps: with chapters 1, 2 and 5,
// the one before 5 is 2. The first chapter and an unknown one give nothing.
std::optional<int64_t> chapterBefore(int64_t chapterId) {
  auto chapters = StcMgr::getPetWakeupPlayChapterTable();
  std::ranges::sort(chapters, {}, &StcPetWakeupPlayChapterVo::id);
  const auto chapter = std::ranges::find(chapters, chapterId, &StcPetWakeupPlayChapterVo::id);
  if (chapter == chapters.end() || chapter == chapters.begin()) return std::nullopt;
  return std::prev(chapter)->id;
}

}  // namespace

std::optional<StcPetWakeupPlayStageVo> petStageBefore(int64_t stageId) {
  const auto current = StcMgr::getPetWakeupPlayStageVo(stageId);
  if (!current) return std::nullopt;
  for (const auto& stage : stagesOf(current->chapter_id)) {
    if (stage.sort == current->sort - 1) return stage;
  }
  // No stage here has the sort just below, as for a chapter's first stage. The answer is then the
  // stage with the highest id in the chapter before.
  const auto chapter = chapterBefore(current->chapter_id);
  if (!chapter) return std::nullopt;
  const auto stages = stagesOf(*chapter);
  if (stages.empty()) return std::nullopt;
  return std::ranges::max(stages, {}, &StcPetWakeupPlayStageVo::id);
}

}  // namespace client::PetRoadRules
