// The rules of event rewards: what sort each is, whether it can be had now, and its time and progress texts.
#pragma once

#include <optional>

#include "client/Model/Activity/ActivityConsts.h"
#include "client/Model/Activity/ActivityModel.h"
#include "client/Model/Wealth/WealthUtil.h"

namespace client::ActivityUtil {

using Reward = proto::StaticActivityReward;
using WealthUtil::GlobalPrice;

// The first entry classifies a reward. Where there is none, a blank one stands in.
const proto::ActivityFunction& firstCondition(const Reward& reward);
const proto::ActivityProgress& firstProgress(const proto::ActivityReward& state);

// The cost string of option 1, 2 or 3.
const std::string& optionOf(const Reward& reward, int pos);
// Without the blank records that empty entries give.
std::vector<WealthVo> wealthOf(std::string_view cost, GlobalPrice rule = GlobalPrice::On);
std::vector<WealthVo> multiplied(std::vector<WealthVo> wealth, int64_t factor);
bool isCovered(const WealthVo& cost);
// The player owns all of the reward's price, and it holds no diamonds unless those count.
bool mayPay(const Reward& reward, CheckDiamond checkDiamond);

// The two ends of a range; 0 is an open end.
std::string getStartTimeStr(int64_t time);
std::string getEndTimeStr(int64_t time);

bool isProgressType(const Reward& reward);
bool isRepeatExChangeEvent(const Reward& reward);
bool isGenderInfoEvent(const Reward& reward);
bool isRightGender(const Reward& reward);

// An old exchange is one by its condition, which holds its limit. A new one is one by its `kind`: it counts
// in `swapTimes`, and its condition says when it opens.
bool isOldExChangeEvent(const Reward& reward);
bool isNewExChangeEvent(const Reward& reward);
bool isExChangeEvent(const Reward& reward);
bool isCheckPara2CheckEvent(int checkPointId);
bool isExChangeEventWithVipCondition(const Reward& reward);
bool isExChangeEventWithChargeCondition(const Reward& reward);

// No answer when the player's state has no progress of that kind.
std::optional<bool> isVipExChangeEventAvail(const ActivityInfoVo& vo);
std::optional<bool> isChargeExChangeEventAvail(const ActivityInfoVo& vo);
// An old exchange is open, whatever it costs.
bool checkExChangeEventCondition(const ActivityInfoVo& vo, const proto::ActivityReward& state);

bool exchangeRedPointCheck(const ActivityInfoVo& vo, CheckDiamond checkDiamond);
bool exchangeArrRedPointCheck(const std::vector<ActivityInfoVo>& vos,
                              CheckDiamond checkDiamond = CheckDiamond::No);

// An exchange has been made exactly as often as it may be.
bool isComplete(const ActivityInfoVo& vo);

// An exchange's count, or a line for each condition that is counted.
std::string getProgressStr(const ActivityInfoVo& vo);
// A line break and "Progress (7/10)", in green once the need is met.
std::string countLine(int64_t now, int64_t need);

}  // namespace client::ActivityUtil
