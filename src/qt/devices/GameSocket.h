// The framed connection to the game server. This is the one place that decides how soon to try again.
#pragma once

#include <QTcpSocket>

#include "host/Host.h"
#include "wire/Frame.h"

namespace qthost {

class GameSocket final : public host::NetworkManager {
 public:
  explicit GameSocket(host::Scheduler& scheduler) : scheduler_(scheduler) {}

  host::Subscription onReceive(Receiver receiver) override {
    return receiver_.subscribe(std::move(receiver));
  }
  void SendConnect(const std::string& address, const std::string& port) override;
  void SendMsg(int command, std::string_view body) override;
  void InitSocket() override;

 private:
  // A socket is dropped from inside its own signals.
  struct Retire {
    void operator()(QTcpSocket* socket) const;
  };

  void open(const std::string& address, const std::string& port);
  void onConnected();
  void readFrames();
  void lose(std::string_view reason);
  void close();

  host::Scheduler& scheduler_;
  host::Callback<int, std::string_view> receiver_;
  QObject owner_;
  std::unique_ptr<QTcpSocket, Retire> socket_;
  wire::FrameReader frames_;
  int lossesInARow_ = 0;
  bool reportingLoss_ = false;
  // The wait before an attempt, then its time limit, then the time after which it counts as having lasted.
  host::Subscription timer_;
  host::Subscription closedNotice_;
};

}  // namespace qthost
