// The only address that the sandbox listens on.
#pragma once

#include <QTcpServer>
#include <stdexcept>

namespace sandbox {

inline constexpr char kLoopback[] = "127.0.0.1";

inline void listenOnFreePort(QTcpServer& server) {
  if (!server.listen(QHostAddress(kLoopback))) {
    throw std::runtime_error("cannot listen on loopback: " + server.errorString().toStdString());
  }
}

}  // namespace sandbox
