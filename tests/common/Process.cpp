#include "common/Process.h"

#include <QFileInfo>
#include <csignal>

namespace {

constexpr int kPatienceMillis = 60'000;

}  // namespace

Process::Process(const QString& program, const QStringList& arguments, const QString& logFile,
                 const QString& display)
    : logFile_(logFile) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", display);
  environment.insert("QT_QPA_PLATFORM", "xcb");
  environment.insert("XDG_RUNTIME_DIR", QFileInfo(logFile).path());
  environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  process_.setProcessEnvironment(environment);
  process_.setStandardErrorFile(logFile);
  // As a program started from a terminal finds them, whatever this one's own starter ignores.
  process_.setChildProcessModifier([] {
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) std::signal(number, SIG_DFL);
  });
  process_.start(program, arguments);
}

Process::~Process() {
  process_.terminate();
  process_.waitForFinished(kPatienceMillis);
}

void Process::writeLine(const std::string& line) { process_.write(QByteArray::fromStdString(line + '\n')); }

std::string Process::readLine() {
  while (!process_.canReadLine() && process_.waitForReadyRead(kPatienceMillis)) {
  }
  return process_.readLine().trimmed().toStdString();
}

bool Process::finish() {
  process_.closeWriteChannel();
  return endsWell();
}

bool Process::endsWell() {
  process_.waitForFinished(kPatienceMillis);
  return process_.state() == QProcess::NotRunning && process_.exitStatus() == QProcess::NormalExit &&
         process_.exitCode() == 0;
}

void Process::signal(int number) { kill(static_cast<pid_t>(process_.processId()), number); }

std::string Process::log() const {
  QFile file(logFile_);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
}
