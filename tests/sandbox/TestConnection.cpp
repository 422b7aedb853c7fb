/*
 * Turns the bytes of a socket into queued answers, which tests take by command number. Nothing
 * arrives unless the event loop runs, so the waiting methods run it through waitUntil().
 */
#include "sandbox/TestConnection.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

#include "sandbox/Loopback.h"
#include "wire/EC.h"

namespace sandbox {

// The condition is tested first, so one that already holds returns at once. The timer also wakes
// the loop, which would otherwise block forever on a silent socket.
bool waitUntil(const std::function<bool()>& condition) {
  QTimer limit;
  limit.setSingleShot(true);
  limit.start(std::chrono::seconds(10));
  while (!condition()) {
    if (!limit.isActive()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

TestConnection::TestConnection(int port) {
  QObject::connect(&socket_, &QTcpSocket::readyRead, &socket_, [this] { read(); });
  socket_.connectToHost(QHostAddress(kLoopback), port);
}

void TestConnection::sendBytes(const std::string& bytes) { socket_.write(bytes.data(), std::ssize(bytes)); }

int TestConnection::nextStatus(int command) {
  const auto answer = take(command);
  return answer ? answer->errorCode : EC::ERROR;
}

bool TestConnection::waitUntilClosed() {
  return waitUntil([this] { return socket_.state() == QAbstractSocket::UnconnectedState; });
}

void TestConnection::read() {
  reader_.feed(socket_.readAll().toStdString());
  while (const auto frame = reader_.next()) {
    proto::ProtocolStatusRes status;
    // A status is filed under the command it answers, not under its own number, so take() finds
    // refusals and messages alike.
    if (frame->command == wire::kStatusReply && status.ParseFromString(frame->body)) {
      answers_.push_back({status.cmd(), status.errcode(), ""});
    } else {
      answers_.push_back({frame->command, EC::OK, frame->body});
    }
  }
}

std::optional<TestConnection::Answer> TestConnection::take(int command) {
  // Searches anew at each use, because read() may add answers during the wait and invalidate
  // iterators.
  const auto find = [&] { return std::ranges::find(answers_, command, &Answer::command); };
  if (!waitUntil([&] { return find() != answers_.end(); })) {
    ADD_FAILURE() << "nothing arrived under command " << command;
    return std::nullopt;
  }
  const Answer answer = *find();
  answers_.erase(find());
  return answer;
}

std::string TestConnection::nextBody(int command) {
  const auto answer = take(command);
  if (!answer) return "";
  EXPECT_EQ(answer->errorCode, EC::OK) << "command " << command << " was refused";
  return answer->body;
}

}  // namespace sandbox
