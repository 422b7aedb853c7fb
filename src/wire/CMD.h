// The command table: each command's number, with the messages that it is sent and answered with.
#pragma once

#include <span>

namespace google::protobuf {
class Message;
}

namespace proto {
class ActivityGetInfosRes;
class ActivityHotUpdateNotify;
class ActivityInfoNotify;
class ActivityRewardFinishReq;
class ActivityRewardNotify;
class ArenaChallengeReq;
class ArenaChallengeRes;
class ArenaChangeEnemyRes;
class ArenaInfoRes;
class BaoWuBagRes;
class ClothesWearReq;
class EventNotify;
class FamilyMemberInfoRes;
class GetPetWakeupPlayRes;
class GetPlayerOnlineDataRes;
class GetShenYuanInfoReq;
class GetShenYuanInfoRes;
class GetSignInInfoRes;
class GetSwapActionsRes;
class HeartBeat;
class HeroInfoNotify;
class HeroPracticeEnterNodeReq;
class HeroPracticeEnterNodeRes;
class HeroPracticeInfoRes;
class HeroPracticeSaoDangReq;
class HeroPracticeSaoDangRes;
class LoginReq;
class MineAbandonReq;
class MineAbandonRes;
class MineAreaInfoReq;
class MineAreaInfoRes;
class MineFightReq;
class MineFightRes;
class MineHillInfoReq;
class MineHillInfoRes;
class MineSpecialReq;
class MineSpecialRes;
class MineTimesRes;
class NormalBagRes;
class OnlineSceneNotify;
class PTChatExtraNotify;
class PetWakeupPlayEvaluateRes;
class PetWakeupPlaySaodangReq;
class PlayerDataNotify;
class PrivateTalk;
class ProtocolStatusRes;
class PublicTalkMultiNotify;
class PublicTalkNotify;
class PublicTalkReq;
class RetrivalInfoRes;
class RetrivalRewardReq;
class ShenYuanBuyBuffReq;
class ShenYuanBuyBuffRes;
class ShenYuanGetMysteriBoxRes;
class ShenYuanRankRewardRes;
class ShenYuanReceiveBoxRes;
class ShenYuanTongGuanReq;
class ShenYuanTongGuanRes;
class SignInRes;
class StaticActivitysRes;
class SwapActionsInBatchReq;
class SwapActionsInBatchRes;
class SystemSettingsNotify;
class SystemTimeNotify;
}  // namespace proto

namespace wire {

// As a request: sent without a body. As a reply: there is no record, only a status or nothing.
struct None {};

template <class RequestT, class ReplyT>
struct Command {
  using Request = RequestT;
  using Reply = ReplyT;
  int number;
};

// The number under which every ProtocolStatusRes arrives.
inline constexpr int kStatusReply = 2;

// An entry of the reply registry: what a frame that arrives under `number` is decoded as.
struct Reply {
  int number;
  const google::protobuf::Message* prototype;  // null: the frame counts, its body is not read
  bool isStatus;                               // the record is a ProtocolStatusRes, and may be a refusal
};

// Null for a number under which nothing is expected.
const Reply* findReply(int number);
std::span<const Reply> allReplies();

}  // namespace wire

namespace CMD {

using wire::Command;
using wire::None;

// The host's own events: connected, lost, closed. `Message` is reserved.
inline constexpr Command<None, None> Connect{101};
inline constexpr Command<None, None> Exception{102};
inline constexpr Command<None, None> Disconnect{103};
inline constexpr Command<None, None> Message{104};

// Login and upkeep. 2001 is the login when sent and a chat push when received.
inline constexpr Command<proto::LoginReq, None> Login{2001};
inline constexpr Command<None, proto::OnlineSceneNotify> ONLINE_SCENE_NOTIFY{2008};
inline constexpr Command<proto::HeartBeat, proto::HeartBeat> HEART_BEAT{1};
inline constexpr Command<None, proto::SystemTimeNotify> SYSTEM_TIME_NOTIFY{2007};
inline constexpr Command<None, proto::SystemSettingsNotify> SYSTEM_SETTINGS_NOTIFY{2012};

// The player
inline constexpr Command<None, proto::GetPlayerOnlineDataRes> GET_PLAYER_ONLINE_DATA{2005};
inline constexpr Command<None, proto::PlayerDataNotify> PLAYER_DATA_NOTIFY{8004};
inline constexpr Command<None, proto::HeroInfoNotify> HERO_INFO_NOTIFY{5011};
inline constexpr Command<None, proto::FamilyMemberInfoRes> FAMILY_MEMBER_INFO{5223};
inline constexpr Command<None, proto::BaoWuBagRes> BAO_WU_BAG{5100};
inline constexpr Command<None, proto::NormalBagRes> NORMAL_BAG{4010};
inline constexpr Command<proto::ClothesWearReq, None> CLOTHES_WEAR{5302};

// Chat and notices
inline constexpr Command<proto::PublicTalkReq, proto::PublicTalkNotify> PUBLIC_TALK{6001};
inline constexpr Command<None, proto::PrivateTalk> PRIVATE_TALK{6002};
inline constexpr Command<None, proto::EventNotify> EVENT_NOTIFY{6003};
inline constexpr Command<None, proto::PublicTalkMultiNotify> PUBLIC_TALK_MULTI{6004};
inline constexpr Command<None, proto::PTChatExtraNotify> P_T_CHAT_EXTRA_NOTIFY{2001};

// Sign-in and retrieval
inline constexpr Command<None, proto::GetSignInInfoRes> GET_SIGN_IN_INFO{6300};
inline constexpr Command<None, proto::SignInRes> SIGN_IN{6301};
inline constexpr Command<None, proto::RetrivalInfoRes> RETRIVAL_INFO{5370};
inline constexpr Command<proto::RetrivalRewardReq, None> RETRIVAL_REWARD{5371};

// Timed events
inline constexpr Command<None, proto::ActivityGetInfosRes> ACTIVITY_GET_INFOS{8350};
// Answered by a status, under number 2 or under its own number.
inline constexpr Command<proto::ActivityRewardFinishReq, proto::ProtocolStatusRes> ACTIVITY_REWARD_FINISH{
    8351};
inline constexpr Command<None, proto::ActivityInfoNotify> ACTIVITY_INFO_NOTIFY{8352};
inline constexpr Command<None, proto::ActivityRewardNotify> ACTIVITY_REWARD_NOTIFY{8353};
inline constexpr Command<None, proto::StaticActivitysRes> STATIC_ACTIVITYS{8354};
inline constexpr Command<None, proto::ActivityHotUpdateNotify> ACTIVITY_HOT_UPDATE_NOTIFY{8360};

// Arena
inline constexpr Command<None, proto::ArenaInfoRes> ARENA_INFO{4030};
inline constexpr Command<proto::ArenaChallengeReq, proto::ArenaChallengeRes> ARENA_CHALLENGE{4031};
inline constexpr Command<None, proto::ArenaChangeEnemyRes> ARENA_CHANGE_ENEMY{4036};
inline constexpr Command<None, proto::GetSwapActionsRes> GET_SWAP_ACTIONS{8007};
inline constexpr Command<proto::SwapActionsInBatchReq, proto::SwapActionsInBatchRes> SWAP_ACTIONS_IN_BATCH{
    8009};

// Hero trial
inline constexpr Command<None, proto::HeroPracticeInfoRes> HERO_PRACTICE_INFO{7201};
inline constexpr Command<proto::HeroPracticeEnterNodeReq, proto::HeroPracticeEnterNodeRes>
    HERO_PRACTICE_ENTER_NODE{7202};
inline constexpr Command<proto::HeroPracticeSaoDangReq, proto::HeroPracticeSaoDangRes> HERO_PRACTICE_SAO_DANG{
    7207};

// Abyss. A command and its dark twin have the same type.
inline constexpr Command<proto::GetShenYuanInfoReq, proto::GetShenYuanInfoRes> GET_SHEN_YUAN_INFO{6073};
inline constexpr Command<None, proto::ShenYuanRankRewardRes> SHEN_YUAN_RANK_REWARD{6085};
inline constexpr Command<proto::ShenYuanTongGuanReq, proto::ShenYuanTongGuanRes> SHEN_YUAN_TONG_GUAN{6076};
inline constexpr Command<proto::ShenYuanBuyBuffReq, proto::ShenYuanBuyBuffRes> SHEN_YUAN_BUY_BUFF{6083};
inline constexpr Command<None, proto::ShenYuanReceiveBoxRes> SHEN_YUAN_RECEIVE_BOX{6086};
inline constexpr Command<proto::ShenYuanGetMysteriBoxRes, proto::ShenYuanGetMysteriBoxRes>
    SHEN_YUAN_GET_MYSTERI_BOX{6075};

// Dark abyss
inline constexpr Command<proto::GetShenYuanInfoReq, proto::GetShenYuanInfoRes> GET_XIN_SHEN_YUAN_INFO{10050};
inline constexpr Command<None, proto::ShenYuanRankRewardRes> XIN_SHEN_YUAN_RANK_REWARD{10060};
inline constexpr Command<proto::ShenYuanTongGuanReq, proto::ShenYuanTongGuanRes> XIN_SHEN_YUAN_TONG_GUAN{
    10052};
inline constexpr Command<proto::ShenYuanBuyBuffReq, proto::ShenYuanBuyBuffRes> XIN_SHEN_YUAN_BUY_BUFF{10058};
inline constexpr Command<None, proto::ShenYuanReceiveBoxRes> XIN_SHEN_YUAN_RECEIVE_BOX{10061};
inline constexpr Command<proto::ShenYuanGetMysteriBoxRes, proto::ShenYuanGetMysteriBoxRes>
    XIN_SHEN_YUAN_GET_MYSTERI_BOX{10051};

// Pet awakening road
inline constexpr Command<None, proto::GetPetWakeupPlayRes> GET_PET_WAKEUP_PLAY{8650};
inline constexpr Command<None, proto::PetWakeupPlayEvaluateRes> PET_WAKEUP_PLAY_EVALUATE{8656};
inline constexpr Command<proto::PetWakeupPlaySaodangReq, None> PET_WAKEUP_PLAY_SAODANG{8653};

// Resource War
inline constexpr Command<proto::MineAreaInfoReq, proto::MineAreaInfoRes> MINE_AREA_INFO{5441};
inline constexpr Command<proto::MineHillInfoReq, proto::MineHillInfoRes> MINE_HILL_INFO{5442};
inline constexpr Command<proto::MineFightReq, proto::MineFightRes> MINE_FIGHT{5444};
inline constexpr Command<proto::MineSpecialReq, proto::MineSpecialRes> MINE_SPECIAL{5455};
inline constexpr Command<proto::MineAbandonReq, proto::MineAbandonRes> MINE_ABANDON{5445};
inline constexpr Command<None, proto::MineTimesRes> MINE_TIMES{5456};

}  // namespace CMD
