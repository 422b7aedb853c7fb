// A bare client of the game socket, for tests of the sandbox's handlers.
#pragma once

#include <gtest/gtest.h>

#include <QTcpSocket>
#include <deque>
#include <functional>
#include <optional>
#include <type_traits>

#include "proto/system.pb.h"
#include "wire/CMD.h"
#include "wire/Frame.h"

namespace sandbox {

// Runs the event loop until the condition holds. False after ten seconds.
bool waitUntil(const std::function<bool()>& condition);

class TestConnection {
 public:
  explicit TestConnection(int port);

  template <class Request, class Reply>
  void send(wire::Command<Request, Reply> command, const std::type_identity_t<Request>& request = {}) {
    if constexpr (std::is_same_v<Request, wire::None>) {
      sendBytes(wire::encodeFrame(command.number, ""));
    } else {
      sendBytes(wire::encodeFrame(command.number, request.SerializeAsString()));
    }
  }

  // Sends the request and gives its reply. A refusal fails the test.
  template <class Request, class Reply>
  Reply ask(wire::Command<Request, Reply> command, const std::type_identity_t<Request>& request = {}) {
    send(command, request);
    return next(command);
  }

  // Sends the request and gives the error code of its answer; a reply with a message counts as EC::OK.
  template <class Request, class Reply>
  int statusOf(wire::Command<Request, Reply> command, const std::type_identity_t<Request>& request = {}) {
    send(command, request);
    return nextStatus(command.number);
  }

  // The oldest message under the command's number that has not been taken yet; waits for one.
  template <class Request, class Reply>
  Reply next(wire::Command<Request, Reply> command) {
    Reply reply;
    EXPECT_TRUE(reply.ParseFromString(nextBody(command.number)));
    return reply;
  }

  void sendBytes(const std::string& bytes);
  int nextStatus(int command);
  bool waitUntilClosed();

 private:
  struct Answer {
    int command;
    int errorCode;
    std::string body;
  };

  void read();
  std::optional<Answer> take(int command);
  std::string nextBody(int command);

  QTcpSocket socket_;
  wire::FrameReader reader_;
  std::deque<Answer> answers_;
};

}  // namespace sandbox
