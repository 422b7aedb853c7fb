// The chat window on the real host and in real time: under a flood of messages, and at rest.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QCoreApplication>
#include <QThread>

#include "client/Controller/Chat/GameChatWindowCtrl.h"
#include "qt/Application.h"
#include "rig/ClientTest.h"

namespace client {
namespace {

using namespace std::chrono_literals;
using RealTime = std::chrono::steady_clock;

constexpr auto kFloodLength = 10s;
constexpr auto kMessageInterval = 1ms;
constexpr auto kTapInterval = 250ms;
constexpr auto kWarmUp = 2s;

double heapMegabytes() {
  const auto heap = mallinfo2();
  // glibc counts blocks it maps on their own in hblkhd, apart from uordblks, so large allocations
  // would be missed without the second term.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

class Chat : public rig::ClientTest {
 public:
  Chat() {
    QObject::connect(&application->stage().window(), &QQuickWindow::frameSwapped, &counter_,
                     [this] { ++frames_; });
    GameChatWindowCtrl::ShowChatWindow();
    Settle();
  }

  // Feeds messages by the real clock and taps at fixed times, measuring between turns. A slow turn
  // does not thin out the flood: after one of 40 ms the next pass pushes some 40 messages at once.
  // Since passed stays below 10 s, at most 9999 are sent.
  void Flood(benchmark::UserCounters& counters) {
    Tap("GameChatWindow/Button_ShowHistory");
    const auto start = RealTime::now();
    int messages = 0;
    int taps = 0;
    int answered = 0;
    int mostBubbles = 0;
    double earlyPeak = 0;
    double latePeak = 0;
    RealTime::duration slowestTap{};
    for (auto passed = RealTime::now() - start; passed < kFloodLength; passed = RealTime::now() - start) {
      // As a socket does, hands over all that has come in since the last turn.
      while (messages < passed / kMessageInterval)
        Push(concat("Message ", ++messages, " 你好$05 with faces$12"));
      Turn();
      mostBubbles = std::max(mostBubbles, Count("GameChatRender"));
      // Peaks of the first two seconds and of the rest are kept apart, so that filling the history
      // at the start does not pass for growth. The difference is negative if the later peak is
      // lower.
      double& peak = passed < kWarmUp ? earlyPeak : latePeak;
      peak = std::max(peak, heapMegabytes());
      // Due times are multiples of 250 ms from the start, so a late tap does not put off those
      // after it. The delay counts from the due time: if the third tap, due at 750 ms, is done at
      // 790 ms, it took 40 ms, waiting included.
      if (const auto due = start + (taps + 1) * kTapInterval; RealTime::now() >= due) {
        ++taps;
        answered += TapChangesTheSize();
        slowestTap = std::max(slowestTap, RealTime::now() - due);
      }
    }
    counters["messages"] = messages;
    counters["frames"] = frames_;
    counters["taps"] = taps;
    counters["taps_answered"] = answered;
    counters["slowest_tap_ms"] = std::chrono::duration<double, std::milli>(slowestTap).count();
    counters["most_bubbles"] = mostBubbles;
    counters["peak_heap_growth_MB"] = latePeak - earlyPeak;
  }

  // The first half second absorbs the frames that the arrival itself causes; the count restarts
  // after it, so what remains is what the resting text costs.
  int FramesInTwoSecondsAfter(const std::string& text) {
    Push(text);
    IdleFor(500ms);
    frames_ = 0;
    IdleFor(2s);
    return frames_;
  }

 private:
  void TestBody() override {}

  void Push(const std::string& text) {
    proto::PublicTalkNotify talk;
    talk.set_name("Valeska");
    talk.mutable_content()->set_content(text);
    socket.deliver(CMD::PUBLIC_TALK.number, talk.SerializeAsString());
  }

  // Moves the rig's clock to real time before settling, so that Settle works with the present
  // time. No Qt event loop runs here, so processEvents has to give Qt its turn.
  void Turn() {
    clock.passed = std::chrono::duration_cast<host::Duration>(RealTime::now() - created_);
    Settle();
    QCoreApplication::processEvents();
    // The rig keeps every line of the log, which would pass for growth.
    logLines.clear();
  }

  void IdleFor(RealTime::duration time) {
    // The pause of a millisecond between turns keeps the wait from spinning on a core.
    for (const auto end = RealTime::now() + time; RealTime::now() < end; QThread::msleep(1)) Turn();
  }

  // The height is read again right after the tap, so only a change made within Tap counts as an
  // answer. Flood adds the result as 0 or 1.
  bool TapChangesTheSize() {
    const host::Widget background = WidgetAt("Trans_ShowHistory/Sprite_Bg");
    const double before = background.height();
    Tap("GameChatWindow/Button_Scale");
    return background.height() != before;
  }

  RealTime::time_point created_ = RealTime::now();
  int frames_ = 0;
  // The context of the frameSwapped connection. Declared last, it is destroyed first, which ends
  // the connection before frames_ goes.
  QObject counter_;
};

void FloodedHistory(benchmark::State& state) {
  Chat chat;
  for (auto _ : state) chat.Flood(state.counters);
}
// One iteration, because Flood sets its own length and assigns its counters instead of adding to
// them.
BENCHMARK(FloodedHistory)->Iterations(1)->Unit(benchmark::kSecond);

void Ticker(benchmark::State& state, const std::string& text) {
  Chat chat;
  for (auto _ : state) state.counters["frames"] = chat.FramesInTwoSecondsAfter(text);
}
BENCHMARK_CAPTURE(Ticker, still, "Hello$01")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Ticker, sliding, std::string(100, 'W'))->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace client
