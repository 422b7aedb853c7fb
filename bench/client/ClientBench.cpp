// companion-bench: the real program on a sandbox, measured against the floor. Run it through bench/run.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>

#include "Measures.h"
#include "Stranger.h"
#include "client/Logic/UIManager.h"
#include "drive/Automation.h"
#include "drive/Waiting.h"
#include "qt/Program.h"
#include "qt/widgets/ScrollView.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using client::UIManager;
using drive::letTimePass;

// Set for the runs of this program that only time its start.
constexpr const char* kFirstFrameOnly = "COMPANION_BENCH_FIRST_FRAME";
// Set, to the name of a history, for the runs that only read one history of chat.
constexpr const char* kHistoryOnly = "COMPANION_BENCH_HISTORY";

constexpr int kStarts = 9;
constexpr int kRestWindows = 5;
constexpr auto kRestWindow = 2000ms;
constexpr int kRounds = 200;
constexpr int kWarmRounds = 10;
constexpr int kRoundsPerDrawing = 10;
constexpr auto kPatience = 60s;

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

void waitUntilShown(const std::string& path, bool shown = true) {
  const auto isSo = [&] { return (drive::find(path) != nullptr) == shown; };
  if (!drive::waitUntil(isSo, kPatience)) throw std::runtime_error("waited in vain for " + path);
}

void tap(QQuickWindow& window, const std::string& path) {
  waitUntilShown(path);
  drive::Automation(window).tap(*drive::find(path));
}

void logIn(QQuickWindow& window) {
  tap(window, client::AppConst::isCN() ? "LoginStart/Button_Start" : "ChoosePTPop/Button_MRV");
  tap(window, "SignInSheet/Button_SignIn");
  tap(window, "LoginStart/Button_Start");
  tap(window, "UpdatePanel/Button_ok");
  tap(window, "LoginGO/Button_Start");
  waitUntilShown("RolePanel");
  letTimePass(1s);
  waitForFrame(window);
}

// A full history of one kind of message from another player, each written as often as the history holds.
struct History {
  const char* name;
  std::string message;
};

constexpr int kHistoryLength = 30;
constexpr int kLongestTyping = 400;

std::string repeated(const std::vector<std::string>& letters, int count) {
  std::string text;
  for (int index = 0; index < count; ++index) text += letters[index % letters.size()];
  return text;
}

// As many different pictographs of one code point each, all of them drawn by the emoji font.
std::string distinctEmoji(int count) {
  const QRawFont emoji = QRawFont::fromFont(QFont("Noto Color Emoji"));
  std::string text;
  for (char32_t letter = U'\U0001F300'; count > 0 && letter < U'\U0001FAFF'; ++letter) {
    if (!emoji.supportsCharacter(letter)) continue;
    text += QString::fromUcs4(&letter, 1).toStdString();
    --count;
  }
  return text;
}

// The first is the floor of its edition; the last is reported on a line of its own.
const std::vector<History>& histories() {
  static const std::vector<History> all = {
      {"short", "Hello"},
      {"wide letters", repeated({"W"}, kLongestTyping)},
      {"emoji", repeated({"😀", "🎉", "🐉", "🔥", "💎", "🏰", "🌙", "👑"}, kLongestTyping)},
      {"three-em dashes", repeated({"⸻"}, kLongestTyping)},
      {"distinct emoji", distinctEmoji(kLongestTyping)},
  };
  return all;
}

// A view at a time, with a frame at each, as a reader's flick would go: every message is drawn on the way.
void scrollThrough(QQuickWindow& window, qthost::ScrollView& view) {
  const QPointF step(0, view.height());
  while (view.passedShare() > 0) {
    view.dragBy(step);
    waitForFrame(window);
  }
  while (view.distanceToEnd() > 0) {
    view.dragBy(-step);
    waitForFrame(window);
  }
}

// Run in a process of its own: logs in, opens the history and has a stranger fill it.
void readHistory(QQuickWindow& window, const std::string& name, const std::string& settingsFile) {
  const auto history = std::ranges::find(histories(), name, &History::name);
  if (history == histories().end()) throw std::runtime_error("no history named " + name);
  logIn(window);
  tap(window, "GameChatWindow/Button_ShowHistory");
  waitUntilShown("GameChatWindow/ScrollView_TextArea");

  Stranger stranger(host::loadSettings(settingsFile), "novice");
  for (int message = 0; message < kHistoryLength; ++message) stranger.say(history->message);
  stranger.flush();
  const auto isFull = [&] {
    const std::vector<drive::Located> shown =
        drive::shownBelow(*drive::find("GameChatWindow/ScrollView_TextArea"), "");
    return std::ranges::count_if(shown, [&](const drive::Located& each) {
             return each.path.ends_with("Label_TextArea") &&
                    drive::textOf(*each.node).find(history->message) != std::string::npos;
           }) == kHistoryLength;
  };
  if (!drive::waitUntil(isFull, kPatience)) throw std::runtime_error("the history did not fill");
  waitForFrame(window);
  letTimePass(1s);
  waitForFrame(window);
  scrollThrough(window,
                dynamic_cast<qthost::ScrollView&>(*drive::find("GameChatWindow/ScrollView_TextArea")));
  letTimePass(1s);
  waitForFrame(window);
}

// The peak memory of a fresh companion, on a fresh sandbox of the edition, once the history is full.
double peakMiBWith(const std::string& history, const QString& edition) {
  QTemporaryDir folder;
  QProcess sandbox;
  sandbox.start(QCoreApplication::applicationDirPath() + "/companion-sandbox",
                {"--dir", folder.path(), "--edition", edition});
  if (!sandbox.waitForReadyRead(std::chrono::milliseconds(kPatience).count()) ||
      sandbox.readLine().trimmed() != "ready") {
    throw std::runtime_error("the sandbox did not start");
  }
  QProcess companion;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(kFirstFrameOnly);
  environment.insert(kHistoryOnly, QString::fromStdString(history));
  companion.setProcessEnvironment(environment);
  companion.start(QCoreApplication::applicationFilePath(), {"--settings", folder.filePath("settings.ini")});
  companion.waitForFinished(std::chrono::milliseconds(4 * kPatience).count());
  const QString said = QString::fromUtf8(companion.readAllStandardOutput()).trimmed();
  sandbox.terminate();
  sandbox.waitForFinished();
  bool isNumber = false;
  const double peak = said.toDouble(&isNumber);
  if (!isNumber) throw std::runtime_error("no peak for the history " + history + ": " + said.toStdString());
  return peak;
}

// Each history is read to its top and back to its end before the peak is taken.
void measureLongMessages() {
  const std::span<const History> measured = std::span(histories()).first(histories().size() - 1);
  const History& apart = histories().back();
  std::string apartLine;
  std::printf("long messages in the history:");
  double worst = 0;
  double worstApart = 0;
  for (const QString edition : {"international", "china"}) {
    const double floor = peakMiBWith(measured.front().name, edition);
    std::printf(" %s %.0f MiB", edition.toUtf8().constData(), floor);
    for (const History& history : measured.subspan(1)) {
      const double peak = peakMiBWith(history.name, edition);
      std::printf(", %s %.0f", history.name, peak);
      worst = std::max(worst, peak / floor);
    }
    std::printf(";");
    const double peak = peakMiBWith(apart.name, edition);
    apartLine += QString::asprintf(" %s %.0f MiB (%.2fx);", edition.toUtf8().constData(), peak, peak / floor)
                     .toStdString();
    worstApart = std::max(worstApart, peak / floor);
  }
  std::printf(" worst %.2fx (target 1.15x)\n", worst);
  std::printf("%d distinct emoji a message:%s worst %.2fx (reported)\n", kLongestTyping, apartLine.c_str(),
              worstApart);
}

struct Starts {
  void run(const QString& program, const QStringList& arguments) {
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    process.waitForReadyRead();
    millis.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    peakMiB.push_back(process.readAll().trimmed().toDouble());
    process.waitForFinished();
  }

  std::vector<double> millis;
  std::vector<double> peakMiB;
};

class Bench {
 public:
  explicit Bench(QQuickWindow& window) : window_(window) {}

  void run() {
    measureStarts();
    logIn(window_);
    const double floorMiB = median(floor_.peakMiB);
    std::printf("peak memory at home    %6.0f MiB, floor %.0f MiB: %.2fx (target 1.55x)\n", memoryMiB("VmHWM"),
                floorMiB, memoryMiB("VmHWM") / floorMiB);
    // The sandbox greets with a notice, which has to cross the marquee first.
    waitUntilShown("SystemNoticePanel/Label_Notice");
    waitUntilShown("SystemNoticePanel/Label_Notice", false);
    measureRest("role");
    tap("BottomIconPanel/Toggle_fun");
    measureRest("modes");
    measureRounds();
    measureLongMessages();
  }

 private:
  void tap(const std::string& path) { bench::tap(window_, path); }

  void measureStarts() {
    qputenv(kFirstFrameOnly, "1");
    Starts companion;
    for (int start = 0; start < kStarts; ++start) {
      floor_.run(QCoreApplication::applicationDirPath() + "/floor-bench", {});
      companion.run(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    }
    std::printf("start to first screen  %6.0f ms,  floor %.0f ms:  %.2fx (target 1.05x)\n",
                median(companion.millis), median(floor_.millis),
                median(companion.millis) / median(floor_.millis));
  }

  // The median of several windows, since one of them may see a line of chat arrive.
  void measureRest(const char* screen) {
    letTimePass(1s);
    std::vector<double> frames;
    std::vector<double> shares;
    for (int turn = 0; turn < kRestWindows; ++turn) {
      QObject listener;
      int drawn = 0;
      QObject::connect(&window_, &QQuickWindow::frameSwapped, &listener, [&] { ++drawn; });
      const std::clock_t before = std::clock();
      letTimePass(kRestWindow);
      frames.push_back(drawn);
      shares.push_back(static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / (kRestWindow / 1.0s));
    }
    std::printf("at rest on %-11s %6.0f frames, %.2f%% of a core (target 0 frames, 2%%)\n", screen,
                median(frames), 100 * median(shares));
  }

  // From the request until the screen is filled and laid out, its model included; then it is closed again.
  double openAndClose(const std::string& screen, bool draw) {
    QElapsedTimer timer;
    timer.start();
    UIManager::ShowUI(screen);
    qthost::Canvas& canvas = qthost::Canvas::get();
    while (canvas.scheduler().nextDue() <= canvas.scheduler().clock().elapsed()) canvas.scheduler().runDue();
    canvas.settleLayouts();
    const double millis = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    letTimePass(2ms);
    if (draw) waitForFrame(window_);
    if (UIManager::GetUI(screen)) UIManager::CloseUI(screen);
    return millis;
  }

  void measureRounds() {
    const std::vector<std::string> screens = UIManager::DefinedNames();
    for (const std::string& screen : screens) {
      if (UIManager::GetUI(screen)) UIManager::CloseUI(screen);
    }
    std::map<std::string, std::vector<double>> openings;
    double warmMiB = 0;
    for (int round = 1; round <= kRounds; ++round) {
      const bool draw = round <= kWarmRounds || round % kRoundsPerDrawing == 0;
      for (const std::string& screen : screens) {
        // It would log in anew and open the home screens.
        if (screen != "LocalLogin") openings[screen].push_back(openAndClose(screen, draw));
      }
      if (round == kWarmRounds) warmMiB = memoryMiB("VmRSS");
    }
    const auto slowest =
        std::ranges::max_element(openings, {}, [](const auto& each) { return median(each.second); });
    std::printf("slowest opening        %6.1f ms: %s (target 16 ms)\n", median(slowest->second),
                slowest->first.c_str());
    std::printf("growth in %d rounds   %6.1f%%, from %.0f MiB (target 5%%)\n", kRounds,
                100 * (memoryMiB("VmRSS") / warmMiB - 1), warmMiB);
  }

  QQuickWindow& window_;
  Starts floor_;
};

int measure(qthost::Application& application, qthost::EndOnSignals& ending) {
  // Nothing is written at the end that a measure would miss.
  ending.setEnd([&ending] { ending.endAtOnce(); });
  QQuickWindow& window = application.stage().window();
  waitForFrame(window);
  if (qEnvironmentVariableIsSet(kFirstFrameOnly)) {
    std::printf("%f\n", memoryMiB("VmHWM"));
    std::fflush(stdout);
  } else if (qEnvironmentVariableIsSet(kHistoryOnly)) {
    const QStringList arguments = QCoreApplication::arguments();
    const QString settingsFile = arguments.value(arguments.indexOf("--settings") + 1);
    readHistory(window, qEnvironmentVariable(kHistoryOnly).toStdString(), settingsFile.toStdString());
    std::printf("%f\n", memoryMiB("VmHWM"));
  } else {
    Bench(window).run();
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  const host::LogSink quiet([](host::LogLevel, std::string_view) {});
  const QSize canvas = QSizeF(host::kCanvasWidth, host::kCanvasHeight).toSize();
  return qthost::runProgram(argc, argv, "Measures the companion; see bench/run.", canvas, bench::measure);
}
