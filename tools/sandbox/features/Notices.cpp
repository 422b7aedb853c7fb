// The news of other players that scrolls across the marquee now and then.
#include "host/Concat.h"
#include "proto/notice.pb.h"
#include "sandbox/game/Game.h"

namespace sandbox {
namespace {

using namespace std::chrono_literals;

constexpr auto kFirstNoticeDelay = 4s;
constexpr auto kNoticeInterval = 75s;

// Rows of static_sys_notice.
constexpr int kNewMount = 685;
constexpr int kRareItem = 1000;
constexpr int kPrize = 1002;
// The order in which pushNextNotice goes through the kinds.
constexpr int kKinds[] = {kNewMount, kRareItem, kPrize};

constexpr int kPrizeGold = 500'000;

struct NoticesSeen {
  size_t count = 0;
};

// The player always comes first among the parameters and the subject second; the kind decides
// whether the subject is a number or a text.
proto::EventNotify noticeAbout(const Character& player, int kind) {
  proto::EventNotify notice;
  notice.set_kind(kind);
  *notice.add_param()->mutable_player() = player.playerInfo();
  proto::Para& subject = *notice.add_param();
  switch (kind) {
    case kNewMount: subject.set_intv(player.stable.curhorse()); break;
    case kRareItem: subject.set_intv(player.suit); break;
    // A prize is written as text: the wealth kind, 0 and the amount, joined by colons.
    default: subject.set_str(host::concat(wealth::kGold, ":0:", kPrizeGold));
  }
  return notice;
}

void pushNextNotice(Session& session) {
  // One counter picks both the rival and the kind, each wrapping at its own length: turn 4 has the
  // second kind and, with five or more rivals, the fifth of them. The roster must have at least
  // one rival for the remainder to be defined.
  const size_t turn = session.state<NoticesSeen>().count++;
  const auto& rivals = session.game().roster().rivals();
  session.push(CMD::EVENT_NOTIFY,
               noticeAbout(rivals[turn % rivals.size()], kKinds[turn % std::size(kKinds)]));
}

}  // namespace

void addNotices(Game& game) {
  game.OnLogin([](Session& session) {
    // Both timers run the same function on the same counter, so the repeating one carries on after
    // the first notice instead of showing it again.
    session.after(kFirstNoticeDelay, pushNextNotice);
    session.every(kNoticeInterval, pushNextNotice);
  });
}

}  // namespace sandbox
