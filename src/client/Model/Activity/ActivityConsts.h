// Status codes and bus events of the timed events ("activities"), and the groups of their check points.
#pragma once

#include <algorithm>
#include <span>

#include "client/Common/Event.h"
#include "client/Model/Activity/CheckPointConst.h"

namespace client::ActivityConsts {

using namespace CheckPointConst;

inline constexpr int STATUS_CAN_NOT_REWARD = 1;
inline constexpr int STATUS_CAN_REWARD = 2;
inline constexpr int STATUS_CPL = 3;  // claimed
constexpr bool isKnownStatus(int status) { return status >= STATUS_CAN_NOT_REWARD && status <= STATUS_CPL; }

// The `kind` of a reward that is paid for.
inline constexpr int kExchangeKind = 2;

// The `pos` of a claim: a reward offers up to three options.
inline constexpr int kFirstOption = 1;
inline constexpr int kLastOption = 3;

// Kept under their names, though nothing reads them: the layouts are chosen by the first condition of the
// rewards. What they numbered is not known. The names suggest kinds of event page, but the texts at the
// prefix plus 1 to 3 are the panel's headings "Claim:", "Event:" and "Rules:", not names of kinds.
inline constexpr int KIND_LANG_PREFIX = 60500000;
inline constexpr int NORMAL_TYPE = 1;
inline constexpr int LINK_TYPE = 2;
inline constexpr int PROGRESS_TYPE = 3;
inline constexpr int idArr[] = {NORMAL_TYPE, LINK_TYPE, PROGRESS_TYPE};

// Values of `notice_position`. An event at 44 is a festival's: it is listed nowhere and lights no red point.
// Events at 10 to 15 are dropped when the events load.
inline constexpr int FESTIVAL_NOTICE_POSTION = 44;
inline constexpr int anniversaryArr[] = {10, 11, 12, 13, 14, 15};

// A claim has succeeded.
inline constexpr EventKey<> EVT_REWARD_CPL{"EVT_REWARD_CPL"};
// The open detail panel asks to be folded away.
inline constexpr EventKey<> HIDE_ACTIVITY_NORMAL_PANEL{"HIDE_ACTIVITY_NORMAL_PANEL"};
// Sent when a pushed reward of the open panel's kind becomes claimable, for a recurring recharge and for
// thresholds; no screen listens, since the panel refreshes on EVT_REWARD_CPL.
inline constexpr EventKey<> REPEATED_CHARGE_UPDATED{"REPEATED_CHARGE_UPDATED"};
inline constexpr EventKey<> ACTIVITY_PROGRESS_UPDATED{"ACTIVITY_PROGRESS_UPDATED"};
// Neither sent nor heard: the module's red point travels as MSG_SWITCH_MODULE_REN_POINT.
inline constexpr EventKey<> EVT_ACTIVITY_RED_POINT{"EVT_ACTIVITY_RED_POINT"};

// Old exchanges, whose limit and count are the `para1` of their condition and progress.
inline constexpr int exchangeArr[] = {EVENT_EXCHANGE,
                                      EVENT_1008,
                                      EVENT_EXCHANGE_VIP,
                                      EVENT_EXCHANGE_CHARGE,
                                      EVENT_SWAP_ITEM_BY_CHEER_CNT,
                                      EVENT_SWAP_ITEM_BY_ELITE_STAGE_COUNT};
inline constexpr int exchangeArrWithVip[] = {EVENT_EXCHANGE_VIP};
inline constexpr int exchangeArrWithCharge[] = {EVENT_EXCHANGE_CHARGE};
// Old exchanges that open at the amount in `para2`.
inline constexpr int checkPara2ExchangeArr[] = {EVENT_SWAP_ITEM_BY_CHEER_CNT,
                                                EVENT_SWAP_ITEM_BY_ELITE_STAGE_COUNT, EVENT_EXCHANGE_CHARGE};
// Their `para2` is the sex that may see the reward, or 0 for both.
inline constexpr int genderInfoArr[] = {EVENT_EXCHANGE, EVENT_1008};
// Thresholds of one growing amount.
inline constexpr int progressInfoArr[] = {EVENT_DIAMOND_COST, EVENT_ACCU_RECHARGE, EVENT_SPEND_GOLDDIAMOND};
inline constexpr int repeatExchangeArr[] = {EVENT_REPEAT_CHARGE};
// Target and progress are in `para2`, not `para1`.
inline constexpr int showParam2Arr[] = {EVENT_RES_STAGE, EVENT_CONSUME_ITEM_COUNT, EVENT_CHECK_ITEM_COUNT,
                                        EVENT_CHECK_SOURCE_COUNT};
// Nothing to count.
inline constexpr int notShowProgressArr[] = {EVENT_PASS_STAGE,
                                             EVENT_TM_RANGE,
                                             EVENT_PLAYER_LOGINDAY,
                                             EVENT_FIRST_CHARGE,
                                             EVENT_VIP_GIFT,
                                             EVENT_RESOURCE_TWICE,
                                             EVENT_ARENA_TWICE,
                                             EVENT_SHENYUAN_TWICE,
                                             EVENT_DUNGEON_TWICE,
                                             EVENT_DUNGEON_ELETE_TWICE,
                                             EVENT_NEW_EVENT,
                                             EVENT_NEW_EVENT1,
                                             EVENT_NEW_EVENT2,
                                             EVENT_NEW_EVENT4,
                                             EVENT_CROSS_ARENA_COUNTRY,
                                             EVENT_SUPERSCALE_HUORSE_SUIPIAN,
                                             EVENT_SUPERSCALE_FASHION_SUIPIAN};
// A group that no rule reads. What it once filtered, and from which list, is not known.
inline constexpr int autoFilterArr[] = {EVENT_PLAYER_LOGINDAY, EVENT_CHARGE};
inline constexpr int notShowProgressExchangeArr[] = {EVENT_SUPERSCALE_HUORSE_SUIPIAN,
                                                     EVENT_SUPERSCALE_FASHION_SUIPIAN};

constexpr bool isAmong(int value, std::span<const int> group) { return std::ranges::count(group, value) > 0; }

}  // namespace client::ActivityConsts
