/*
 * Keeps what the server says of the events: the offers, the player's state of each reward, and the
 * running times by check point. A STATIC_ACTIVITYS reply rebuilds the offers and then asks for the
 * states. The state reply and the two pushes write the states and end in checkHasCanReward, which
 * corrects them and broadcasts the red point. Screens read through getRewardVos and getReward,
 * which join offer and state by event id and reward id.
 */
#include "client/Model/Activity/ActivityModel.h"

#include "client/Common/FeatureIds.h"
#include "client/EventTypes.h"
#include "client/Logic/Alert.h"
#include "client/Logic/Network.h"
#include "client/Model/Activity/ActivityUtil.h"
#include "client/Model/Player/ServerTimer.h"

namespace client {

using namespace ActivityConsts;

namespace {

// One blank record lives as long as the program, so getReward can return a reference even where it
// finds nothing. It has no progress, so readers must allow for an empty progress list.
const proto::ActivityReward& unknownReward() {
  static const proto::ActivityReward reward = [] {
    proto::ActivityReward blank;
    blank.set_status(STATUS_CAN_NOT_REWARD);
    return blank;
  }();
  return reward;
}

bool isOnShow(const proto::StaticActivity& activity) {
  return activity.notice_position() != FESTIVAL_NOTICE_POSTION && ActivityModel::activityNeedShow(activity);
}

}  // namespace

ActivityModel::ActivityModel() {
  Listen(CMD::STATIC_ACTIVITYS, &ActivityModel::serverCpl_staticData);
  Listen(CMD::ACTIVITY_GET_INFOS, &ActivityModel::serverCpl_getInfo);
  Listen(CMD::ACTIVITY_REWARD_FINISH, &ActivityModel::serverCpl_getRewardFinish);
  Listen(CMD::ACTIVITY_INFO_NOTIFY, &ActivityModel::serverCpl_activityInfoNotify);
  Listen(CMD::ACTIVITY_REWARD_NOTIFY, &ActivityModel::serverCpl_activityRewardNotify);
}

void ActivityModel::getStaticData() { Network::Send(CMD::STATIC_ACTIVITYS); }

void ActivityModel::getInfo() { Network::Send(CMD::ACTIVITY_GET_INFOS); }

void ActivityModel::serverCpl_staticData(const proto::StaticActivitysRes& reply) {
  haveIdLib_.clear();
  staticActivityMainInfoDict_.clear();
  staticActivityDict_.clear();
  for (const proto::StaticActivity& activity : reply.acs()) {
    StaticRewards rewards;
    for (const proto::StaticActivityReward& reward : activity.ar()) {
      rewards[reward.id()] = reward;
      for (const proto::ActivityFunction& condition : reward.function()) {
        // Stored ahead of the skip below, so have() also answers for events that are kept out of
        // the two offer maps. Where several events share a condition id, the last one in the reply
        // sets the time.
        if (condition.has_id()) haveIdLib_[condition.id()] = {activity.starttm(), activity.endtm()};
      }
    }
    if (isAmong(activity.notice_position(), anniversaryArr)) continue;
    staticActivityMainInfoDict_[activity.id()] = std::make_shared<proto::StaticActivity>(activity);
    staticActivityDict_[activity.id()] = std::move(rewards);
  }
  getInfo();
}

void ActivityModel::serverCpl_getInfo(const proto::ActivityGetInfosRes& reply) {
  activityInfoDict_.clear();
  for (const proto::ActivityInfo& info : reply.info()) storeInfo(info);
  checkHasCanReward();
}

void ActivityModel::serverCpl_activityInfoNotify(const proto::ActivityInfoNotify& push) {
  storeInfo(push.info());
  checkHasCanReward();
}

void ActivityModel::storeInfo(const proto::ActivityInfo& info) {
  RewardStates& states = activityInfoDict_[info.id()];
  // The new record replaces the old one whole: a reward that it leaves out falls back to
  // unknownReward, and a status changed by setStatus is lost.
  states.clear();
  for (const proto::ActivityReward& reward : info.reward()) states[reward.id()] = reward;
}

void ActivityModel::serverCpl_activityRewardNotify(const proto::ActivityRewardNotify& push) {
  // A push for an event without a stored record is dropped, while a new reward id within a known
  // event is added.
  if (const auto states = activityInfoDict_.find(push.aid()); states != activityInfoDict_.end()) {
    states->second[push.reward().id()] = push.reward();
    announceIfClaimable(push.reward());
  }
  checkHasCanReward();
}

void ActivityModel::announceIfClaimable(const proto::ActivityReward& reward) const {
  if (reward.status() != STATUS_CAN_REWARD || !nowShowActivity) return;
  const std::vector<ActivityInfoVo> shown = getRewardVos(nowShowActivity->id());
  if (shown.empty()) return;
  const proto::StaticActivityReward& first = shown.front().staticActivityReward;
  const int kind = ActivityUtil::firstProgress(reward).kind();
  if (isAmong(kind, repeatExchangeArr) && ActivityUtil::isRepeatExChangeEvent(first))
    Event::Broadcast(REPEATED_CHARGE_UPDATED);
  if (isAmong(kind, progressInfoArr) && ActivityUtil::isProgressType(first))
    Event::Broadcast(ACTIVITY_PROGRESS_UPDATED);
}

std::vector<StaticActivityPtr> ActivityModel::filterStaticActivities() const {
  std::vector<StaticActivityPtr> listed;
  for (const auto& [id, activity] : staticActivityMainInfoDict_) {
    if (isOnShow(*activity) && !isJumpActivity(*activity)) listed.push_back(activity);
  }
  std::ranges::sort(listed, {}, [](const StaticActivityPtr& activity) {
    // False sorts before true, so events with order 0 lead and ties go by id: orders 2, 0, 1 are
    // listed as 0, 1, 2.
    return std::tuple(activity->order() != 0, activity->order(), activity->id());
  });
  return listed;
}

bool ActivityModel::activityNeedShow(const proto::StaticActivity& activity) {
  const int64_t now = ServerTimer::second();
  // Both ends count: with a notice time of 100 to 200 the event shows at 100 and at 200. have()
  // goes by the event's own start and end instead, and leaves both ends out.
  return activity.notice_starttm() <= now && now <= activity.notice_endtm();
}

bool ActivityModel::isJumpActivity(const proto::StaticActivity& activity) {
  const std::string& link = activity.act_link();
  return link.find("http://") != std::string::npos || link.find("https://") != std::string::npos;
}

StaticActivityPtr ActivityModel::getStaticActivity(int64_t aid) const {
  const auto found = staticActivityMainInfoDict_.find(aid);
  return found == staticActivityMainInfoDict_.end() ? nullptr : found->second;
}

bool ActivityModel::have(int checkPointId) const {
  const auto found = haveIdLib_.find(checkPointId);
  const int64_t now = ServerTimer::second();
  return found != haveIdLib_.end() && found->second.start < now && now < found->second.end;
}

std::vector<ActivityInfoVo> ActivityModel::getRewardVos(int64_t aid) const {
  std::vector<ActivityInfoVo> vos;
  const auto rewards = staticActivityDict_.find(aid);
  if (rewards == staticActivityDict_.end()) return vos;
  for (const auto& [id, reward] : rewards->second) {
    if (!ActivityUtil::isGenderInfoEvent(reward) || ActivityUtil::isRightGender(reward))
      vos.push_back({aid, reward});
  }
  // True sorts above false under std::greater. With reward 1 claimable, 2 and 4 claimed and 3
  // neither, the order is 1, 3, 4, 2.
  std::ranges::sort(vos, std::greater(), [this](const ActivityInfoVo& vo) {
    const int status = getReward(vo).status();
    return std::tuple(status == STATUS_CAN_REWARD, status != STATUS_CPL, vo.staticActivityReward.id());
  });
  return vos;
}

// A record that is found is returned by reference into the map. It shows later setStatus calls,
// but must not be kept past a reply or push that rewrites the event's record.
const proto::ActivityReward& ActivityModel::getReward(int64_t aid, int64_t rid) const {
  const auto states = activityInfoDict_.find(aid);
  if (states == activityInfoDict_.end()) return unknownReward();
  const auto state = states->second.find(rid);
  return state == states->second.end() ? unknownReward() : state->second;
}

const proto::ActivityReward& ActivityModel::getReward(const ActivityInfoVo& vo) const {
  return getReward(vo.activityId, vo.staticActivityReward.id());
}

void ActivityModel::setStatus(int64_t aid, int64_t rid, int status) {
  const auto states = activityInfoDict_.find(aid);
  if (states != activityInfoDict_.end() && states->second.contains(rid))
    states->second[rid].set_status(status);
}

bool ActivityModel::activityHasCanReward(int64_t aid, CheckDiamond checkDiamond) {
  if (const auto rewards = staticActivityDict_.find(aid); rewards != staticActivityDict_.end())
    setExchange(aid, rewards->second, checkDiamond);
  const auto states = activityInfoDict_.find(aid);
  return states != activityInfoDict_.end() && std::ranges::any_of(states->second, [](const auto& entry) {
           return entry.second.status() == STATUS_CAN_REWARD;
         });
}

// This can only lower a status. A reward priced in diamonds that is lowered under CheckDiamond::No
// stays lowered in the model, even for a later call with Yes, until the server sends its record
// again.
void ActivityModel::setExchange(int64_t aid, const StaticRewards& rewards, CheckDiamond checkDiamond) {
  for (const auto& [rid, reward] : rewards) {
    if (getReward(aid, rid).status() == STATUS_CAN_REWARD && !ActivityUtil::mayPay(reward, checkDiamond))
      setStatus(aid, rid, STATUS_CAN_NOT_REWARD);
  }
}

bool ActivityModel::hasRedPoint(int64_t aid, CheckDiamond checkDiamond) {
  // The left side has to run first, since it corrects the statuses by which getRewardVos then
  // sorts. The right side finds exchanges that the stored status does not show as claimable.
  return activityHasCanReward(aid, checkDiamond) ||
         ActivityUtil::exchangeArrRedPointCheck(getRewardVos(aid), checkDiamond);
}

void ActivityModel::checkHasCanReward() {
  bool anyRedPoint = false;
  // No early end: the test also brings each event's statuses up to date.
  for (const auto& [id, activity] : staticActivityMainInfoDict_) {
    if (isOnShow(*activity) && hasRedPoint(id, CheckDiamond::No)) anyRedPoint = true;
  }
  // Sent when false too, so that listeners also learn that nothing is left to claim.
  Event::Broadcast(EventTypes::MSG_SWITCH_MODULE_REN_POINT, {Feature::TimedEvents, anyRedPoint});
}

void ActivityModel::getServerReward(const ActivityInfoVo& vo, int num, int pos) {
  const std::string& option = ActivityUtil::optionOf(vo.staticActivityReward, pos);
  // The handler of the finish reply is given no data, so the goods to show are worked out now and
  // queued before the request leaves. An option of 5 pieces claimed 3 times is shown as 15.
  claiming_.add({vo, ActivityUtil::multiplied(ActivityUtil::wealthOf(option), num)});
  proto::ActivityRewardFinishReq request;
  request.set_aid(vo.activityId);
  request.set_rid(vo.staticActivityReward.id());
  request.set_count(num);
  request.set_pos(pos);
  Network::Send(CMD::ACTIVITY_REWARD_FINISH, request);
}

void ActivityModel::serverCpl_getRewardFinish() {
  // Replies are matched to claims by order alone, the oldest first; a reply with no waiting claim
  // is ignored.
  const auto claim = claiming_.takeOldest();
  if (!claim) return;
  const ActivityInfoVo& vo = claim->rewardVo;
  Alert::showGetItemsDisplayPanel(claim->curGetRewards);
  // A plain reward is used up by one claim, an exchange only when its count is full.
  // isExChangeEvent must come first: it registers a new exchange, and isComplete then knows not to
  // take the opening amount for a full count.
  if (!ActivityUtil::isExChangeEvent(vo.staticActivityReward) || ActivityUtil::isComplete(vo))
    setStatus(vo.activityId, vo.staticActivityReward.id(), STATUS_CPL);
  Event::Broadcast(EVT_REWARD_CPL);
}

}  // namespace client
