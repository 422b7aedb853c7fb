// Runs the benchmarks that stand on the test rig: offscreen, unless QT_QPA_PLATFORM names a display.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
  }
  benchmark::Initialize(&argc, argv);
  const QGuiApplication application(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
