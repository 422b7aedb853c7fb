#include <deque>
#include <set>

#include "faults/Extremes.h"
#include "faults/Relay.h"
#include "proto/system.pb.h"
#include "wire/EC.h"

namespace faults {
namespace {

using namespace std::chrono_literals;

constexpr int kActions = 5000;
constexpr int kActionsPerSitting = 1000;
// Random taps seldom find their way back through the login, so each sitting gives it only its last stretch.
constexpr int kActionsOnTheLoginRoad = 60;
constexpr int kActionsPerFrame = 20;

class RandomPlayer : public Relay {
 protected:
  // A connection keeps its order, so a late reply holds up those behind it.
  void PassOnUnreliably() {
    for (wire::Frame& frame : Exchange()) {
      if (Chance(0.04)) continue;
      if (Chance(0.04)) frame = RefusalOf(frame);
      if (Chance(0.15)) Spoil(frame);
      underWay_.push_back({clock.passed + (Chance(0.2) ? Below(2000) * 1ms : 0ms), std::move(frame)});
    }
    for (; !underWay_.empty() && underWay_.front().due <= clock.passed; underWay_.pop_front()) {
      Deliver(underWay_.front().frame.command, underWay_.front().frame.body);
    }
  }

  void NoteOpenScreens() {
    for (const std::string& name : client::UIManager::DefinedNames()) {
      if (client::UIManager::GetUI(name)) visited.insert(name);
    }
  }

  std::set<std::string> visited;

 private:
  static wire::Frame RefusalOf(const wire::Frame& reply) {
    proto::ProtocolStatusRes status;
    status.set_cmd(reply.command);
    if (reply.command == wire::kStatusReply) status.ParseFromString(reply.body);
    status.set_errcode(EC::SYSTEM_BUSY);
    return {wire::kStatusReply, status.SerializeAsString()};
  }

  void Spoil(wire::Frame& frame) {
    const wire::Reply* reply = wire::findReply(frame.command);
    if (!reply || !reply->prototype) return;
    const std::unique_ptr<google::protobuf::Message> message(reply->prototype->New());
    message->ParseFromString(frame.body);
    spoilOneField(*message, random);
    frame.body = message->SerializeAsString();
  }

  struct Delayed {
    host::Duration due;
    wire::Frame frame;
  };
  std::deque<Delayed> underWay_;
};

INSTANTIATE_TEST_SUITE_P(Editions, RandomPlayer, kEditions, kEditionName);

TEST_P(RandomPlayer, CannotBreakTheClientEvenWithAnUnreliableServer) {
  for (int action = 0; action < kActions; ++action) {
    if (action % kActionsPerSitting == 0) LogIn();
    if ((action + kActionsOnTheLoginRoad) % kActionsPerSitting == 0) {
      Restart();
      OpenFirstScreen();
    }
    TapOrDragAtRandom();
    // Sometimes the next tap comes before anything that this one set off.
    if (Chance(0.8)) Wait(Below(400) * 1ms);
    PassOnUnreliably();
    NoteOpenScreens();
    if (action % kActionsPerFrame == 0) Draw();
  }
  EXPECT_THAT(visited,
              testing::IsSupersetOf({"LoginGO", "RolePanel", "GamePlayPanel", "ActivityPanel", "SignPanel"}));
  // Spoiled replies name icons that do not exist.
  std::erase_if(problems, [](const std::string& problem) { return problem.starts_with("The atlas"); });
}

}  // namespace
}  // namespace faults
