/*
 * Delivers every known reply to every defined screen, unasked and with odd content, in both
 * editions. DeliverEvery prepares a screen with honest data, lets the test's callback deliver the
 * replies, then draws, taps and closes. The tests differ in that callback alone: an empty body, a
 * bare status, or a message full of extremes.
 */
#include "faults/Extremes.h"
#include "faults/Relay.h"

namespace faults {
namespace {

using client::UIManager;

constexpr int kTapsAfterEachRound = 12;
constexpr std::chrono::seconds kLifeOfAFloatingTip{3};

class OddReplies : public Relay {
 protected:
  void DeliverEvery(const std::string& screen, const std::function<void(const wire::Reply&)>& deliver) {
    LogIn();
    UIManager::ShowUI(screen);
    Settle();
    // The screen gets its proper data first, so the odd replies also meet a filled screen.
    ExchangeHonestly();
    for (const wire::Reply& reply : wire::allReplies()) {
      // An earlier reply may have closed the screen, so it is shown again before the next one.
      UIManager::ShowUI(screen);
      Settle();
      deliver(reply);
    }
    Draw();
    // What the replies left behind must also bear being used.
    for (int tap = 0; tap < kTapsAfterEachRound; ++tap) {
      TapOrDragAtRandom();
      WaitTicks(host::kTicksPerSecond / 2);
    }
    // The random taps may have closed the screen already.
    if (UIManager::GetUI(screen)) UIManager::CloseUI(screen);
    // Gives floating tips time to run out before the check that nothing of the screen is left.
    Wait(kLifeOfAFloatingTip);
    EXPECT_FALSE(Shown(screen)) << screen;
    // Made-up values can name icons that do not exist, so complaints about the atlas are dropped;
    // other problems stay in the list.
    std::erase_if(problems, [](const std::string& problem) { return problem.starts_with("The atlas"); });
  }

  void OnEveryScreen(const std::function<void(const wire::Reply&)>& deliver) {
    for (const std::string& screen : UIManager::DefinedNames()) DeliverEvery(screen, deliver);
  }

  void DeliverExtreme(const wire::Reply& reply, Extreme extreme) {
    // A reply without a message type has no fields to fill.
    if (!reply.prototype) return;
    const std::unique_ptr<google::protobuf::Message> message(reply.prototype->New());
    fillWithExtremes(*message, extreme);
    Deliver(reply.number, message->SerializeAsString());
  }
};

INSTANTIATE_TEST_SUITE_P(Editions, OddReplies, kEditions, kEditionName);

TEST_P(OddReplies, Empty) {
  OnEveryScreen([this](const wire::Reply& reply) { Deliver(reply.number); });
}

TEST_P(OddReplies, BareStatus) {
  OnEveryScreen([this](const wire::Reply& reply) { DeliverStatus(reply.number, 0); });
}

TEST_P(OddReplies, HighestValues) {
  OnEveryScreen([this](const wire::Reply& reply) { DeliverExtreme(reply, Extreme::Highest); });
}

TEST_P(OddReplies, LowestValues) {
  OnEveryScreen([this](const wire::Reply& reply) { DeliverExtreme(reply, Extreme::Lowest); });
}

}  // namespace
}  // namespace faults
