#include "qt/Program.h"

#include <QCommandLineParser>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <clocale>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "qt/devices/EventLoopClock.h"
#include "qt/devices/GameSocket.h"
#include "qt/devices/Speaker.h"
#include "qt/devices/WebClient.h"

namespace qthost {
namespace {

constexpr int kUsageError = 2;
constexpr qreal kShareOfScreen = 0.9;
constexpr QSize kSmallestWindow{160, 284};
constexpr QSize kIconSize{128, 128};

struct Options {
  QString settingsFile;
  std::optional<QSize> windowSize;
};

QSize parseSize(const QString& text) {
  const QSize size(text.section('x', 0, 0).toInt(), text.section('x', 1).toInt());
  if (size.isEmpty()) throw host::SettingsError("--size takes WIDTHxHEIGHT, such as 360x640");
  return size;
}

// Under an application without a window, so that --help and a bad option need no display.
Options parseOptions(int argc, char** argv, const QString& description) {
  const QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(description);
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption settings("settings", "The settings: edition, services and keys.", "FILE");
  const QCommandLineOption size("size", "The size of the window.", "WIDTHxHEIGHT");
  parser.addOptions({settings, size});
  if (!parser.parse(QCoreApplication::arguments())) {
    throw host::SettingsError(parser.errorText().toStdString() + " See --help.");
  }
  if (parser.isSet(help)) parser.showHelp();
  if (!parser.positionalArguments().isEmpty() || !parser.isSet(settings)) {
    throw host::SettingsError("give the settings file with --settings FILE; see --help");
  }
  return {parser.value(settings),
          parser.isSet(size) ? std::optional(parseSize(parser.value(size))) : std::nullopt};
}

QString besideProgram(const QString& folder) {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../" + folder);
}

void fillInFolders(host::Settings& settings) {
  if (settings.dataDir.empty()) settings.dataDir = besideProgram("data").toStdString();
  if (settings.stateDir.empty()) {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    settings.stateDir = (config + "/solmere-companion").toStdString();
  }
}

void requireDisplay() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    if (!qEnvironmentVariableIsEmpty(variable)) return;
  }
  throw host::SettingsError("there is no display: run this on a desktop, or under xvfb-run");
}

void showWindow(QQuickWindow& window, std::optional<QSize> size) {
  const QSize room = window.screen()->availableSize() * kShareOfScreen;
  window.resize(size.value_or(window.size().scaled(room.boundedTo(window.size()), Qt::KeepAspectRatio)));
  window.setMinimumSize(kSmallestWindow);
  window.setIcon(
      QPixmap::fromImage(Canvas::get().atlases().picture("ui", "platform_mirovane", kIconSize, 1)));
  window.show();
}

// Pictures, textures and meshes come and go in blocks of hundreds of kilobytes. The C library would raise its
// threshold for giving such a block pages of its own to the largest one freed, and keep every later one in a
// heap that does not shrink; a fixed threshold hands each back to the system as soon as it goes.
// It lies just above the blocks of 144 KiB that Mesa's software driver sets up, over a hundred at a time, for
// each OpenGL context, including the one that Qt makes only to try out and then drops. In pages of their own
// they cost a fault on each page touched and go back to the system with that context, so that the heap cannot
// lend those pages again: the start was some 4% slower for them.
void returnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
  constexpr int kOwnPagesFrom = 160 * 1024;
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
}

void openInBrowser(const std::string& address) {
  if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(address))))
    host::logWarn("No browser opened ", address);
}

}  // namespace

int runProgram(int argc, char** argv, const QString& description, std::optional<QSize> defaultSize,
               const std::function<int(Application&, EndOnSignals& ending)>& run) try {
  returnLargeBlocksWhenFreed();
  logQtMessages();
  const Options options = parseOptions(argc, argv, description);
  host::Settings settings = host::loadSettings(options.settingsFile.toStdString());
  requireDisplay();

  const QGuiApplication qt(argc, argv);
  // From here on, before the long start, a signal lets the program end as it should.
  EndOnSignals ending;
  // Qt has set the user's locale, in which the C library would read "0.5" as 0.
  std::setlocale(LC_NUMERIC, "C");
  fillInFolders(settings);
  const QString assetsDir = besideProgram("assets");
  EventLoopClock clock;
  GameSocket socket(clock.scheduler());
  WebClient web(settings.caFile);
  Speaker speaker(assetsDir);
  Application application(settings, assetsDir, {clock.scheduler(), socket, web, speaker, openInBrowser});
  application.start();
  // The first frame then has the first screen on it.
  clock.scheduler().runDue();
  showWindow(application.stage().window(), options.windowSize ? options.windowSize : defaultSize);
  return run(application, ending);
} catch (const host::SettingsError& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return kUsageError;
}

void logQtMessages() {
  static const QThread* const mainThread = QThread::currentThread();
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    const bool isNews = type == QtDebugMsg || type == QtInfoMsg;
    const auto level = isNews ? host::LogLevel::Info : host::LogLevel::Warning;
    // The log's sinks belong to the main thread.
    const auto write = QThread::currentThread() == mainThread ? host::writeLog : host::writeToStandardError;
    write(level, "Qt: " + message.toStdString());
  });
}

}  // namespace qthost
