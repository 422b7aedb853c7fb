/*
 * Supplies the sweep screens with their texts, merged rewards, block heights and score reward ids.
 * Texts come from the locale and the feature table. Rewards are gathered in a list that the caller
 * owns and passes in again for each batch. The functions keep nothing between calls, but the score
 * rewards depend on the player's level at the time of the call.
 */
#include "client/Model/Sweep/SweepUtil.h"

#include <algorithm>
#include <map>

#include "client/Common/ColorLib.h"
#include "client/Common/LocaleConsts.h"
#include "client/Common/LocaleMgr.h"
#include "client/Common/Saturating.h"
#include "client/Common/StringUtils.h"
#include "client/Common/Texts/Sweep.h"
#include "client/Model/Player/PlayerModel.h"
#include "client/Stc/StcMgr.h"

namespace client::SweepUtil {
namespace {

constexpr std::size_t kIconsPerRow = 5;
constexpr int kOneRowBlockHeight = 158;
constexpr int kIconRowHeight = 85;
// Far more than any step gives; each becomes a widget.
constexpr std::size_t kMostRewardsInBlock = 200;

// The condition "1|23:0:2;2|12" ends with the level.
int64_t levelOf(const StcSwapActionVo& action) {
  // The example splits at "|" into "1", "23:0:2;2" and "12", and the last piece reads 12.
  return Cell(strings::split(action.condition.text(), LocaleConsts::SplitHLine).back()).number();
}

}  // namespace

// An unknown feature still gets a title, the bare word for the sweep.
std::string titleText(int featureId) {
  const std::string sweep = LocaleMgr::getStr(Text::SweepTitle);
  const auto feature = StcMgr::getFunctionVo(featureId);
  if (!feature) return sweep;
  return concat(LocaleMgr::getStr(LocaleConsts::CARDINAL_MODULE_NAME_SPACE + feature->id), ' ', sweep);
}

// Any status other than Ready and Running reads as completed.
std::string buttonText(BtnStatus status) {
  if (status == BtnStatus::Ready) return LocaleMgr::getStr(Text::SweepReady);
  return LocaleMgr::getStr(status == BtnStatus::Running ? Text::SweepRunning : Text::SweepCompleted);
}

std::string remainingText(int64_t rest, int64_t total) {
  return LocaleMgr::getStr(Text::SweepRemaining) +
         strings::colorText(concat(rest, '/', total), rest == 0 ? ColorLib::RED : ColorLib::GREEN);
}

// Past the cap a new kind is left out, but what adds to a kind already shown still counts.
void AddRewards(std::vector<WealthVo>& pending, const std::vector<WealthVo>& incoming) {
  // Counted over the whole batch so that the log gets one line at the end and not one for each
  // reward.
  std::size_t leftOut = 0;
  for (const WealthVo& reward : incoming) {
    const auto same = std::ranges::find_if(
        pending, [&](const WealthVo& held) { return held.kind == reward.kind && held.sid == reward.sid; });
    if (same != pending.end()) {
      // The sum saturates, because overflow of a signed integer is undefined. Only the count
      // changes; the rest of the record stays that of the reward that came first.
      same->count = saturating::add(same->count, reward.count);
    } else if (pending.size() < kMostRewardsInBlock) {
      // The limit applies to the whole pending list, including what earlier calls put there.
      pending.push_back(reward);
    } else {
      ++leftOut;
    }
  }
  if (leftOut > 0)
    logWarn("Sweep: only ", kMostRewardsInBlock, " rewards of one step are shown; ", leftOut,
            " more are left out");
}

int blockHeight(std::size_t rewards) {
  if (rewards <= kIconsPerRow) return kOneRowBlockHeight;
  return kOneRowBlockHeight + kIconRowHeight * static_cast<int>(rewards / kIconsPerRow);
}

// Gathers the ids by required level and leaves out levels above the player's. For brackets 10, 20
// and 40, a player of level 25 gets the ids of 20 alone, not those of 10 as well. Within a bracket
// the ids keep the order of the rows.
std::vector<int64_t> GetSwapIDs(int kind) {
  std::map<int64_t, std::vector<int64_t>> brackets;
  for (const auto& action : StcMgr::getVoArrByColumnValue<StcSwapActionVo>("kind", kind)) {
    const int64_t level = levelOf(action);
    if (level <= PlayerModel::get().level) brackets[level].push_back(action.id);
  }
  if (brackets.empty()) return {};
  // The map is sorted by level, so its last entry is the highest bracket in reach.
  return brackets.rbegin()->second;
}

}  // namespace client::SweepUtil
