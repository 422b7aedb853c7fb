/*
 * Builds the table that tells which record a received command number is decoded as, and looks
 * numbers up in it. Each row comes from a command constant, whose reply type picks the AddToCMDRes
 * overload and with it the prototype. The rows are listed by hand, so a command without one, such
 * as CLOTHES_WEAR, is not found.
 */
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

// The registry is made from the command table alone, so a listener's type and the decoded record agree.
template <class Request, class Message>
Reply AddToCMDRes(Command<Request, Message> command) {
  // default_instance() lives as long as the program, so the row can keep its address. The flag
  // follows from the type alone; ACTIVITY_REWARD_FINISH is the one row here that sets it.
  return {command.number, &Message::default_instance(), std::is_same_v<Message, proto::ProtocolStatusRes>};
}

// More specialised than the overload above, so it wins for commands whose reply is None, which has
// no default_instance().
template <class Request>
Reply AddToCMDRes(Command<Request, None> command) {
  return {command.number, nullptr, false};
}

}  // namespace

std::span<const Reply> allReplies() {
  // Built on the first call and kept from then on, so spans and pointers into it stay valid.
  // Numbers must be unique, because the lookup stops at the first match: 2001 finds the chat push
  // since Login has no row.
  static const Reply CMDRes[] = {
      AddToCMDRes(CMD::ONLINE_SCENE_NOTIFY),
      AddToCMDRes(CMD::HEART_BEAT),
      AddToCMDRes(CMD::SYSTEM_TIME_NOTIFY),
      AddToCMDRes(CMD::SYSTEM_SETTINGS_NOTIFY),
      AddToCMDRes(CMD::GET_PLAYER_ONLINE_DATA),
      AddToCMDRes(CMD::PLAYER_DATA_NOTIFY),
      AddToCMDRes(CMD::HERO_INFO_NOTIFY),
      AddToCMDRes(CMD::FAMILY_MEMBER_INFO),
      AddToCMDRes(CMD::BAO_WU_BAG),
      AddToCMDRes(CMD::NORMAL_BAG),
      AddToCMDRes(CMD::PUBLIC_TALK),
      AddToCMDRes(CMD::PRIVATE_TALK),
      AddToCMDRes(CMD::EVENT_NOTIFY),
      AddToCMDRes(CMD::PUBLIC_TALK_MULTI),
      AddToCMDRes(CMD::P_T_CHAT_EXTRA_NOTIFY),
      AddToCMDRes(CMD::GET_SIGN_IN_INFO),
      AddToCMDRes(CMD::SIGN_IN),
      AddToCMDRes(CMD::RETRIVAL_INFO),
      AddToCMDRes(CMD::RETRIVAL_REWARD),
      AddToCMDRes(CMD::ACTIVITY_GET_INFOS),
      AddToCMDRes(CMD::ACTIVITY_INFO_NOTIFY),
      AddToCMDRes(CMD::ACTIVITY_REWARD_NOTIFY),
      AddToCMDRes(CMD::STATIC_ACTIVITYS),
      AddToCMDRes(CMD::ACTIVITY_HOT_UPDATE_NOTIFY),
      AddToCMDRes(CMD::ARENA_INFO),
      AddToCMDRes(CMD::ARENA_CHALLENGE),
      AddToCMDRes(CMD::ARENA_CHANGE_ENEMY),
      AddToCMDRes(CMD::GET_SWAP_ACTIONS),
      AddToCMDRes(CMD::SWAP_ACTIONS_IN_BATCH),
      AddToCMDRes(CMD::HERO_PRACTICE_INFO),
      AddToCMDRes(CMD::HERO_PRACTICE_ENTER_NODE),
      AddToCMDRes(CMD::HERO_PRACTICE_SAO_DANG),
      AddToCMDRes(CMD::GET_SHEN_YUAN_INFO),
      AddToCMDRes(CMD::SHEN_YUAN_RANK_REWARD),
      AddToCMDRes(CMD::SHEN_YUAN_TONG_GUAN),
      AddToCMDRes(CMD::SHEN_YUAN_BUY_BUFF),
      AddToCMDRes(CMD::SHEN_YUAN_RECEIVE_BOX),
      AddToCMDRes(CMD::SHEN_YUAN_GET_MYSTERI_BOX),
      AddToCMDRes(CMD::GET_XIN_SHEN_YUAN_INFO),
      AddToCMDRes(CMD::XIN_SHEN_YUAN_RANK_REWARD),
      AddToCMDRes(CMD::XIN_SHEN_YUAN_TONG_GUAN),
      AddToCMDRes(CMD::XIN_SHEN_YUAN_BUY_BUFF),
      AddToCMDRes(CMD::XIN_SHEN_YUAN_RECEIVE_BOX),
      AddToCMDRes(CMD::XIN_SHEN_YUAN_GET_MYSTERI_BOX),
      AddToCMDRes(CMD::GET_PET_WAKEUP_PLAY),
      AddToCMDRes(CMD::PET_WAKEUP_PLAY_EVALUATE),
      AddToCMDRes(CMD::PET_WAKEUP_PLAY_SAODANG),
      AddToCMDRes(CMD::MINE_AREA_INFO),
      AddToCMDRes(CMD::MINE_HILL_INFO),
      AddToCMDRes(CMD::MINE_FIGHT),
      AddToCMDRes(CMD::MINE_SPECIAL),
      AddToCMDRes(CMD::MINE_ABANDON),
      AddToCMDRes(CMD::MINE_TIMES),
      AddToCMDRes(CMD::ACTIVITY_REWARD_FINISH),
  };
  return CMDRes;
}

const Reply* findReply(int number) {
  const auto replies = allReplies();
  // The rows are not sorted by number, so this has to be a linear search.
  const auto found = std::ranges::find(replies, number, &Reply::number);
  // Null means an unknown number, which differs from a row with a null prototype: 5371 gives such
  // a row, 5302 gives null. The pointer leads into the static table, not into the local span.
  return found == replies.end() ? nullptr : &*found;
}

}  // namespace wire
