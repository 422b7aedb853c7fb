// The game socket: gives each connection a Session and feeds it whole frames.
#pragma once

#include <list>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace sandbox {

class Game;

class GameServer {
 public:
  // Throws std::runtime_error when it cannot listen.
  explicit GameServer(Game& game);
  ~GameServer();

  int port() const { return port_; }

  // Drops every connection and stops listening; the next call listens again on the same port.
  void toggleOutage();

 private:
  class Connection;

  void accept(QTcpSocket* socket);

  Game& game_;
  std::unique_ptr<QTcpServer> server_;
  int port_ = 0;
  std::list<std::unique_ptr<Connection>> connections_;
};

}  // namespace sandbox
