#include <algorithm>

#include "proto/abyss.pb.h"
#include "proto/activity.pb.h"
#include "proto/arena.pb.h"
#include "proto/chat.pb.h"
#include "proto/hero.pb.h"
#include "proto/item.pb.h"
#include "proto/login.pb.h"
#include "proto/mine.pb.h"
#include "proto/notice.pb.h"
#include "proto/pet.pb.h"
#include "proto/player.pb.h"
#include "proto/sign.pb.h"
#include "proto/system.pb.h"
#include "proto/trial.pb.h"
#include "wire/CMD.h"

namespace wire {
namespace {

template <class Request, class Message>
Reply replyOf(Command<Request, Message> command) {
  return {command.number, &Message::default_instance()};
}

template <class Request>
Reply replyOf(Command<Request, None> command) {
  return {command.number, nullptr};
}

}  // namespace

std::span<const Reply> allReplies() {
  static const Reply CMDRes[] = {
      replyOf(CMD::ONLINE_SCENE_NOTIFY),
      replyOf(CMD::HEART_BEAT),
      replyOf(CMD::SYSTEM_TIME_NOTIFY),
      replyOf(CMD::SYSTEM_SETTINGS_NOTIFY),
      replyOf(CMD::GET_PLAYER_ONLINE_DATA),
      replyOf(CMD::PLAYER_DATA_NOTIFY),
      replyOf(CMD::HERO_INFO_NOTIFY),
      replyOf(CMD::FAMILY_MEMBER_INFO),
      replyOf(CMD::BAO_WU_BAG),
      replyOf(CMD::NORMAL_BAG),
      replyOf(CMD::PUBLIC_TALK),
      replyOf(CMD::PRIVATE_TALK),
      replyOf(CMD::EVENT_NOTIFY),
      replyOf(CMD::PUBLIC_TALK_MULTI),
      replyOf(CMD::P_T_CHAT_EXTRA_NOTIFY),
      replyOf(CMD::GET_SIGN_IN_INFO),
      replyOf(CMD::SIGN_IN),
      replyOf(CMD::RETRIVAL_INFO),
      replyOf(CMD::RETRIVAL_REWARD),
      replyOf(CMD::ACTIVITY_GET_INFOS),
      replyOf(CMD::ACTIVITY_INFO_NOTIFY),
      replyOf(CMD::ACTIVITY_REWARD_NOTIFY),
      replyOf(CMD::STATIC_ACTIVITYS),
      replyOf(CMD::ACTIVITY_HOT_UPDATE_NOTIFY),
      replyOf(CMD::ARENA_INFO),
      replyOf(CMD::ARENA_CHALLENGE),
      replyOf(CMD::ARENA_CHANGE_ENEMY),
      replyOf(CMD::GET_SWAP_ACTIONS),
      replyOf(CMD::SWAP_ACTIONS_IN_BATCH),
      replyOf(CMD::HERO_PRACTICE_INFO),
      replyOf(CMD::HERO_PRACTICE_ENTER_NODE),
      replyOf(CMD::HERO_PRACTICE_SAO_DANG),
      replyOf(CMD::GET_SHEN_YUAN_INFO),
      replyOf(CMD::SHEN_YUAN_RANK_REWARD),
      replyOf(CMD::SHEN_YUAN_TONG_GUAN),
      replyOf(CMD::SHEN_YUAN_BUY_BUFF),
      replyOf(CMD::SHEN_YUAN_RECEIVE_BOX),
      replyOf(CMD::SHEN_YUAN_GET_MYSTERI_BOX),
      replyOf(CMD::GET_XIN_SHEN_YUAN_INFO),
      replyOf(CMD::XIN_SHEN_YUAN_RANK_REWARD),
      replyOf(CMD::XIN_SHEN_YUAN_TONG_GUAN),
      replyOf(CMD::XIN_SHEN_YUAN_BUY_BUFF),
      replyOf(CMD::XIN_SHEN_YUAN_RECEIVE_BOX),
      replyOf(CMD::XIN_SHEN_YUAN_GET_MYSTERI_BOX),
      replyOf(CMD::GET_PET_WAKEUP_PLAY),
      replyOf(CMD::PET_WAKEUP_PLAY_EVALUATE),
      replyOf(CMD::PET_WAKEUP_PLAY_SAODANG),
      replyOf(CMD::MINE_AREA_INFO),
      replyOf(CMD::MINE_HILL_INFO),
      replyOf(CMD::MINE_FIGHT),
      replyOf(CMD::MINE_SPECIAL),
      replyOf(CMD::MINE_ABANDON),
      replyOf(CMD::MINE_TIMES),
      // A claim's status may also come under the claim's own number.
      {CMD::ACTIVITY_REWARD_FINISH.number, &proto::ProtocolStatusRes::default_instance()},
  };
  return CMDRes;
}

const Reply* findReply(int number) {
  const auto replies = allReplies();
  const auto found = std::ranges::find(replies, number, &Reply::number);
  return found == replies.end() ? nullptr : &*found;
}

}  // namespace wire
