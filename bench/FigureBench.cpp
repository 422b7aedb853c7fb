// How long figures take to load and to draw, and whether memory grows as they change. It needs a display.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QGuiApplication>

#include "qt/Stage.h"
#include "qt/devices/EventLoopClock.h"
#include "qt/scene/Scene.h"
#include "qt/widgets/Canvas.h"

namespace {

constexpr const char* kTeam[] = {"101", "11011", "11021", "11051", "11101"};
constexpr int kRounds = 200;

// Linux gives ru_maxrss in kilobytes. It is a high-water mark that never falls, so a difference of
// two readings shows only growth beyond the earlier peak.
double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

class Showroom {
 public:
  Showroom() {
    scene_.showSceneIn(qthost::Canvas::get());
    stage_.window().show();
  }
  ~Showroom() { stage_.window().hide(); }

  void load(const std::string& id) {
    // The old figure goes first, so that two are never held at once.
    figure_.destroyImmediate();
    const auto loading = scene_.OnLoadModel("npc_new", id, [this](host::Model model) { figure_ = model; });
    clock_.scheduler().runDue();
    figure_.setScale(host::Vec3::all(0.5));
    // Objects given to deleteLater wait for an event loop, and LoadHero runs none, so without this
    // line they would pile up from load to load.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Blocks until the window has swapped a frame. The window must be showing, or the loop would
  // have nothing to end it.
  void drawFrame() {
    QEventLoop loop;
    QObject::connect(&stage_.window(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    stage_.window().update();
    loop.exec();
  }

  void showTeam() {
    for (const char* id : kTeam) {
      load(id);
      drawFrame();
    }
  }

 private:
  // The order of these members matters: the stage takes the clock's scheduler, and the scene takes
  // the stage's engine.
  qthost::EventLoopClock clock_;
  qthost::Stage stage_{clock_.scheduler(), BUILD_DIR "/assets"};
  qthost::Scene scene_{stage_.engine(), BUILD_DIR "/assets"};
  host::Model figure_;
};

void LoadHero(benchmark::State& state) {
  Showroom room;
  for (auto _ : state) room.load(kTeam[0]);
}
BENCHMARK(LoadHero)->Unit(benchmark::kMillisecond);

void StepThroughFiveHeroes(benchmark::State& state) {
  constexpr int kWarmUpRounds = 5;
  Showroom room;
  // Five rounds of five figures, 25 loads, raise the peak to its usual level before the first
  // reading; the 200 timed rounds then load 1000 more.
  for (int round = 0; round < kWarmUpRounds; ++round) room.showTeam();
  const double before = peakMegabytes();
  for (auto _ : state) room.showTeam();
  state.counters["grown_MB"] = peakMegabytes() - before;
}
// Real time, since waiting for a frame takes little processor time.
BENCHMARK(StepThroughFiveHeroes)->Iterations(kRounds)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const QGuiApplication application(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
