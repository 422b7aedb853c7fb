/*
 * Accepts sockets on one port and ties each to a Session: arriving bytes are cut into frames for
 * the session, and its replies return through the writer it was given. The server owns the
 * connections and each connection owns its socket, so erasing a list entry also ends that client's
 * link.
 */
#include "sandbox/game/GameServer.h"

#include <QTcpSocket>

#include "host/Log.h"
#include "sandbox/Loopback.h"
#include "sandbox/game/Session.h"

namespace sandbox {

class GameServer::Connection {
 public:
  Connection(Game& game, QTcpSocket* socket)
      : socket_(socket), session_(game, [this](const std::string& bytes) { write(bytes); }) {
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this] { read(); });
  }

  bool ended() const { return socket_->state() == QAbstractSocket::UnconnectedState; }

 private:
  void read() {
    reader_.feed(socket_->readAll().toStdString());
    while (const auto frame = reader_.next()) session_.receive(*frame);
    if (!reader_.broken()) return;
    host::logWarn("sandbox: a frame is too long; hanging up");
    socket_->abort();
  }

  void write(const std::string& bytes) {
    if (!ended()) socket_->write(bytes.data(), std::ssize(bytes));
  }

  // Declared first and so destroyed last: the session goes before the socket that its writer uses.
  std::unique_ptr<QTcpSocket> socket_;
  wire::FrameReader reader_;
  Session session_;
};

GameServer::GameServer(Game& game) : game_(game), server_(std::make_unique<QTcpServer>()) {
  listenOnFreePort(*server_);
  // Kept because serverPort() gives 0 once the server is closed, and toggleOutage() must listen on
  // the same port again.
  port_ = server_->serverPort();
  QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, server_.get(), [this] {
    while (QTcpSocket* socket = server_->nextPendingConnection()) accept(socket);
  });
}

// Defined here because the unique_ptrs need the complete Connection and QTcpServer to delete them.
GameServer::~GameServer() = default;

void GameServer::toggleOutage() {
  if (server_->isListening()) {
    server_->close();
    // close() only stops new connections; those already accepted end here.
    connections_.clear();
  } else if (!server_->listen(QHostAddress(kLoopback), port_)) {
    host::logError("sandbox: cannot listen again: ", server_->errorString().toStdString());
  }
}

void GameServer::accept(QTcpSocket* socket) {
  connections_.push_back(std::make_unique<Connection>(game_, socket));
  // Queued, because a socket may end in the middle of its own handler.
  QObject::connect(
      socket, &QTcpSocket::disconnected, server_.get(),
      [this] { connections_.remove_if([](const auto& connection) { return connection->ended(); }); },
      Qt::QueuedConnection);
}

}  // namespace sandbox
