/*
 * Carries framed commands over TCP and tells the receiver of connecting, loss and closing through
 * command numbers of their own. SendConnect waits out a delay, then open makes a fresh socket;
 * errors, timeouts and broken frames end in lose, which drops the socket and reports it. Trying
 * again is up to the receiver: a SendConnect from inside that report counts as a retry, while one
 * from elsewhere starts the count of losses afresh.
 */
#include "qt/devices/GameSocket.h"

#include <QScopedValueRollback>

#include "host/Log.h"

namespace qthost {
namespace {

using namespace std::chrono_literals;

constexpr host::Duration kFirstDelay = 500ms;
constexpr host::Duration kLongestDelay = 30s;
constexpr host::Duration kConnectLimit = 15s;
constexpr host::Duration kLastingConnection = 10s;

// One loss costs no wait, the second 500 ms, the third 1 s, the seventh 16 s; the eighth would
// give 32 s and is held at 30 s. The limit on doublings keeps the shift from overflowing after
// many losses.
host::Duration delayAfter(int losses) {
  if (losses <= 1) return 0s;
  constexpr int kEnoughDoublings = 8;
  return std::min(kFirstDelay * (1 << std::min(losses - 2, kEnoughDoublings)), kLongestDelay);
}

}  // namespace

void GameSocket::Retire::operator()(QTcpSocket* socket) const {
  // Disconnected first, so that signals from abort() do not come back as another loss.
  socket->disconnect(socket->parent());
  socket->abort();
  socket->deleteLater();
}

void GameSocket::SendConnect(const std::string& address, const std::string& port) {
  // Only an answer to a loss is a retry; a new login does not wait.
  if (!reportingLoss_) InitSocket();
  timer_ = scheduler_.after(delayAfter(lossesInARow_), [this, address, port] { open(address, port); });
}

void GameSocket::SendMsg(int command, std::string_view body) {
  // Without a connection the message is dropped, not queued for the next one.
  if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState) return;
  if (body.size() > wire::kMaxBodySize) {
    host::logError("Command ", command, " not sent: its body is too long for a frame");
    return;
  }
  socket_->write(QByteArray::fromStdString(wire::encodeFrame(command, body)));
}

void GameSocket::InitSocket() {
  lossesInARow_ = 0;
  // Told to whoever listens now, and not to a client that a restart brings.
  if (socket_ && socket_->state() == QAbstractSocket::ConnectedState) {
    closedNotice_ = scheduler_.post([receiver = receiver_] { receiver(host::kConnectionClosed, {}); });
  }
  close();
}

void GameSocket::open(const std::string& address, const std::string& port) {
  socket_.reset(new QTcpSocket(&owner_));
  // Half a frame left from the last connection must not run into the new stream.
  frames_ = {};
  QObject::connect(socket_.get(), &QTcpSocket::connected, &owner_, [this] { onConnected(); });
  QObject::connect(socket_.get(), &QTcpSocket::readyRead, &owner_, [this] { readFrames(); });
  QObject::connect(socket_.get(), &QTcpSocket::errorOccurred, &owner_,
                   [this] { lose(socket_->errorString().toStdString()); });
  timer_ = scheduler_.after(kConnectLimit, [this] { lose("no answer"); });
  socket_->connectToHost(QString::fromStdString(address), QString::fromStdString(port).toUShort());
}

void GameSocket::onConnected() {
  socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  // Takes the place of the connect limit. The count is cleared only after 10 s, so a server that
  // accepts and soon hangs up still meets growing delays.
  timer_ = scheduler_.after(kLastingConnection, [this] { lossesInARow_ = 0; });
  receiver_(host::kConnected, {});
}

void GameSocket::readFrames() {
  const QTcpSocket* const source = socket_.get();
  frames_.feed(socket_->readAll().toStdString());
  while (const auto frame = frames_.next()) {
    // These numbers stand for events that this class reports itself; a frame from the server must
    // not pass for one.
    if (frame->command < host::kConnected || frame->command > host::kConnectionClosed) {
      receiver_(frame->command, frame->body);
    }
    // The receiver may have closed or replaced the socket, and then `frames_` no longer belongs to
    // this loop. The old address is not reused meanwhile, as deletion waits for the event loop.
    if (socket_.get() != source) return;
  }
  if (frames_.broken()) lose("a frame is too long");
}

void GameSocket::lose(std::string_view reason) {
  host::log("Connection to the game server lost: ", reason);
  close();
  // Counted before the report, because the receiver may call SendConnect from within it, which
  // reads the count.
  ++lossesInARow_;
  const QScopedValueRollback reporting(reportingLoss_, true);
  receiver_(host::kConnectionLost, {});
}

void GameSocket::close() {
  timer_.cancel();
  socket_.reset();
}

}  // namespace qthost
