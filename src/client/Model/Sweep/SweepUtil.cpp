#include "client/Model/Sweep/SweepUtil.h"

#include <algorithm>
#include <map>

#include "client/Common/ColorLib.h"
#include "client/Common/LocaleConsts.h"
#include "client/Common/LocaleMgr.h"
#include "client/Common/Saturating.h"
#include "client/Common/StringUtils.h"
#include "client/Model/Player/PlayerModel.h"
#include "client/Stc/StcMgr.h"

namespace client::SweepUtil {
namespace {

namespace Text {
constexpr int Sweep = 999900043;
constexpr int Remaining = 40400006;
constexpr int Ready = 32000280;
constexpr int Running = 40400017;
constexpr int Done = 999900197;
}  // namespace Text

constexpr std::size_t kIconsPerRow = 5;
constexpr int kOneRowBlockHeight = 158;
constexpr int kIconRowHeight = 85;
// Far more than any step gives; each becomes a widget.
constexpr std::size_t kMostRewardsInBlock = 200;

constexpr int kSweepableState = 1;
constexpr int kChampionRank = 1;

std::vector<StcPetWakeupPlayStageVo> stagesOf(int64_t chapterId) {
  return StcMgr::getVoArrByColumnValue<StcPetWakeupPlayStageVo>("chapter_id", chapterId);
}

std::optional<int64_t> chapterBefore(int64_t chapterId) {
  auto chapters = StcMgr::getPetWakeupPlayChapterTable();
  std::ranges::sort(chapters, {}, &StcPetWakeupPlayChapterVo::id);
  const auto chapter = std::ranges::find(chapters, chapterId, &StcPetWakeupPlayChapterVo::id);
  if (chapter == chapters.end() || chapter == chapters.begin()) return std::nullopt;
  return std::prev(chapter)->id;
}

// The condition "1|23:0:2;2|12" ends with the level.
int64_t levelOf(const StcSwapActionVo& action) {
  return Cell(strings::split(action.condition, LocaleConsts::SplitHLine).back()).number();
}

}  // namespace

std::string titleText(int featureId) {
  const std::string sweep = LocaleMgr::getStr(Text::Sweep);
  const auto feature = StcMgr::getFunctionVo(featureId);
  if (!feature) return sweep;
  return concat(LocaleMgr::getStr(LocaleConsts::CARDINAL_MODULE_NAME_SPACE + feature->id), ' ', sweep);
}

std::string buttonText(BtnStatus status) {
  if (status == BtnStatus::Ready) return LocaleMgr::getStr(Text::Ready);
  return LocaleMgr::getStr(status == BtnStatus::Running ? Text::Running : Text::Done);
}

std::string remainingText(int64_t rest, int64_t total) {
  return LocaleMgr::getStr(Text::Remaining) +
         strings::colorText(concat(rest, '/', total), rest == 0 ? ColorLib::RED : ColorLib::GREEN);
}

void AddRewards(std::vector<WealthVo>& pending, const std::vector<WealthVo>& incoming) {
  for (const WealthVo& reward : incoming) {
    const auto same = std::ranges::find_if(
        pending, [&](const WealthVo& held) { return held.kind == reward.kind && held.sid == reward.sid; });
    if (same != pending.end()) {
      same->count = saturating::add(same->count, reward.count);
    } else if (pending.size() < kMostRewardsInBlock) {
      pending.push_back(reward);
    } else {
      return logWarn("Sweep: only ", kMostRewardsInBlock, " rewards of one step are shown");
    }
  }
}

int blockHeight(std::size_t rewards) {
  if (rewards <= kIconsPerRow) return kOneRowBlockHeight;
  return kOneRowBlockHeight + kIconRowHeight * static_cast<int>(rewards / kIconsPerRow);
}

std::optional<int> trialDifficulty(const proto::HeroPracticeEnterNodeRes& node) {
  std::optional<int> highest;
  for (const proto::HeroPracticeNandu& difficulty : node.nanduinfos()) {
    if (difficulty.state() == kSweepableState && highest < difficulty.id()) highest = difficulty.id();
  }
  return highest;
}

std::optional<StcPetWakeupPlayStageVo> petStageBefore(int64_t stageId) {
  const auto current = StcMgr::getPetWakeupPlayStageVo(stageId);
  if (!current) return std::nullopt;
  for (const auto& stage : stagesOf(current->chapter_id)) {
    if (stage.sort == current->sort - 1) return stage;
  }
  const auto chapter = chapterBefore(current->chapter_id);
  if (!chapter) return std::nullopt;
  const auto stages = stagesOf(*chapter);
  if (stages.empty()) return std::nullopt;
  return std::ranges::max(stages, {}, &StcPetWakeupPlayStageVo::id);
}

const proto::ArenaPlayer* weakestOpponent(const ArenaPlayers& opponents) {
  const proto::ArenaPlayer* weakest = nullptr;
  for (const proto::ArenaPlayer& opponent : opponents) {
    if (opponent.rank() > (weakest ? weakest->rank() : kChampionRank)) weakest = &opponent;
  }
  return weakest;
}

std::vector<int64_t> GetSwapIDs(int kind) {
  std::map<int64_t, std::vector<int64_t>> brackets;
  for (const auto& action : StcMgr::getVoArrByColumnValue<StcSwapActionVo>("kind", kind)) {
    const int64_t level = levelOf(action);
    if (level <= PlayerModel::get().level) brackets[level].push_back(action.id);
  }
  if (brackets.empty()) return {};
  return brackets.rbegin()->second;
}

}  // namespace client::SweepUtil
