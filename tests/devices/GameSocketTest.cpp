#include "qt/devices/GameSocket.h"

#include <gmock/gmock.h>

#include <QTcpServer>

#include "drive/Waiting.h"
#include "rig/Fakes.h"

namespace qthost {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using wire::encodeFrame;
using wire::Frame;

class RealSocket : public testing::Test {
 protected:
  RealSocket() {
    server.listen(QHostAddress::LocalHost);
    port = std::to_string(server.serverPort());
  }

  void Hear(std::size_t count) {
    ASSERT_TRUE(drive::waitUntil([&] {
      scheduler.runDue();
      return heard.size() >= count;
    }));
  }

  QTcpSocket& Accept() {
    heard.clear();
    Hear(1);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(Frame{host::kConnected}));
    EXPECT_TRUE(drive::waitUntil([&] { return server.hasPendingConnections(); }));
    return *server.nextPendingConnection();
  }

  // Lets the waiting attempt begin, and tells how long it waited.
  host::Duration BeginAttempt() {
    const host::Duration due = scheduler.nextDue().value();
    return due - std::exchange(clock.passed, due);
  }

  rig::FakeClock clock;
  host::Scheduler scheduler{clock};
  QTcpServer server;
  std::string port;
  GameSocket socket{scheduler};
  std::vector<Frame> heard;
  // Answers a loss as the client does.
  host::Subscription listening = socket.onReceive([this](int key, std::string_view body) {
    heard.push_back({key, std::string(body)});
    if (key == host::kConnectionLost) socket.SendConnect("127.0.0.1", port);
  });
};

TEST_F(RealSocket, CarriesFramesButNoneThatPoseAsTheHostsEvents) {
  socket.SendConnect("127.0.0.1", port);
  QTcpSocket& peer = Accept();
  socket.SendMsg(7, "hi");
  ASSERT_TRUE(drive::waitUntil([&] { return peer.bytesAvailable() == 10; }));
  EXPECT_EQ(peer.readAll().toStdString(), encodeFrame(7, "hi"));

  peer.write(QByteArray::fromStdString(encodeFrame(8, "a") + encodeFrame(102, "") + encodeFrame(9, "")));
  Hear(2);
  socket.InitSocket();
  Hear(3);
  EXPECT_THAT(heard, ElementsAre(Frame{8, "a"}, Frame{9}, Frame{host::kConnectionClosed}));
}

TEST_F(RealSocket, AnOversizedFrameLosesTheConnection) {
  socket.SendConnect("127.0.0.1", port);
  Accept().write(QByteArray::fromHex("0040000100000008"));
  Hear(1);
  EXPECT_EQ(heard.front().command, host::kConnectionLost);
}

TEST_F(RealSocket, RetriesBackOffUntilAConnectionHasLasted) {
  server.close();
  socket.SendConnect("127.0.0.1", port);
  Hear(2);  // the first retry does not wait
  for (const host::Duration wait : {500ms, 1000ms, 2000ms, 4000ms, 8000ms, 16000ms, 30000ms, 30000ms}) {
    EXPECT_EQ(BeginAttempt(), wait);
    Hear(heard.size() + 1);
  }

  ASSERT_TRUE(server.listen(QHostAddress::LocalHost, std::stoi(port)));
  BeginAttempt();
  Accept().close();
  Hear(1);
  EXPECT_EQ(BeginAttempt(), 30s);

  QTcpSocket& lasting = Accept();
  clock.passed += 1min;
  scheduler.runDue();
  lasting.close();
  Hear(2);
  EXPECT_THAT(heard, ElementsAre(Frame{host::kConnectionLost}, Frame{host::kConnected}));
}

}  // namespace
}  // namespace qthost
