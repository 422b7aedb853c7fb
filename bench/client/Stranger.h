// Another player on the sandbox's game socket, who logs in by the development road and talks in the world
// channel. What he says reaches the companion as any stranger's chat does.
#pragma once

#include <QTcpSocket>
#include <string>

#include "host/Settings.h"

namespace bench {

class Stranger {
 public:
  // The account is one of the sandbox's; the settings are those that the companion was given.
  Stranger(const host::Settings& settings, const std::string& account);

  // Typed as the player types it, faces included.
  void say(const std::string& typed);
  // Waits until everything said has left.
  void flush();

 private:
  void send(int command, const std::string& body);

  bool isCN_;
  QTcpSocket socket_;
};

}  // namespace bench
