// A fresh client on the real host, offscreen and with the real assets and tables. Time stands still until a
// test lets it pass; every action runs what it sets off, such as a screen's load, before it returns.
#pragma once

#include <gmock/gmock.h>
#include <google/protobuf/message.h>

#include <QRectF>
#include <QString>
#include <memory>

#include "client/Logic/UIManager.h"
#include "host/Log.h"
#include "rig/Fakes.h"
#include "wire/CMD.h"

class QTemporaryDir;

namespace qthost {
class Application;
class Node;
}  // namespace qthost

namespace rig {

// Fills a message from Protocol Buffers' text form; a mistake in it fails the test.
void parseInto(std::string_view text, google::protobuf::Message& message);

template <class Message>
Message parsed(std::string_view text) {
  Message message;
  parseInto(text, message);
  return message;
}

// The message has exactly the fields of this text form.
MATCHER_P(Holds, text, "") {
  *result_listener << "it holds " << arg.ShortDebugString();
  return arg.DebugString() == parsed<std::decay_t<decltype(arg)>>(text).DebugString();
}

class ClientTest : public testing::Test {
 protected:
  ClientTest();
  ~ClientTest() override;

  // A new client with `settings` as they are now, and the preferences kept. No screen is open in it.
  void Restart();
  void UseChinaEdition();
  // As the program does at its start.
  void OpenFirstScreen();

  template <class Params>
  void Open(client::ScreenName<Params> name, const std::type_identity_t<Params>& params = {}) {
    client::UIManager::ShowUI(name, params);
    Settle();
  }

  // Time
  void Settle();
  void Wait(host::Duration time);
  void WaitTicks(int count) { Wait(count * host::kTickInterval); }

  // The player. Paths are those of drive/Automation.h; acting on one that cannot be reached fails the test.
  void Tap(std::string_view path);
  void TapAt(double canvasX, double canvasY);
  void Drag(std::string_view path, double right, double down);
  void Type(std::string_view path, const std::string& text);

  // The screen
  bool Shown(std::string_view path) const { return Count(path) > 0; }
  int Count(std::string_view path) const;
  // As drawn, in and below the widget; of the first match, and of every match.
  std::string TextOf(std::string_view path) const;
  std::vector<std::string> TextsOf(std::string_view path) const;
  std::string MarkupOf(std::string_view path) const;
  std::string SpriteOf(std::string_view path) const;
  bool Enabled(std::string_view path) const;
  host::Widget WidgetAt(std::string_view path) const;
  qthost::Node* NodeAt(std::string_view path) const;
  // Where an object stands in the scene; empty when there is none.
  QRectF RectOf(std::string_view path) const;
  // For a look while writing a test.
  void Shot(const std::string& file) const;
  // How many pixels of the window within a rect of the scene are as light as letters; every background
  // of the game is darker.
  int LightPixelsIn(const QRectF& rect) const;

  // The game server
  template <class Request, class Reply>
  void Receive(wire::Command<Request, Reply> command, const std::type_identity_t<Reply>& reply) {
    Deliver(command.number, reply.SerializeAsString());
  }
  template <class Request, class Reply>
  void Receive(wire::Command<Request, Reply> command, std::string_view text) {
    Receive(command, parsed<Reply>(text));
  }
  void Succeed(auto command) { DeliverStatus(command.number, 0); }
  void Refuse(auto command, int errCode) { DeliverStatus(command.number, errCode); }
  void Deliver(int key, std::string_view body = {});
  void DeliverStatus(int command, int errCode);

  template <class Request, class Reply>
  std::vector<Request> Sent(wire::Command<Request, Reply> command) const {
    std::vector<Request> requests;
    for (const wire::Frame& frame : socket.sent) {
      if (frame.command != command.number) continue;
      requests.emplace_back();
      if constexpr (!std::is_same_v<Request, wire::None>) requests.back().ParseFromString(frame.body);
    }
    return requests;
  }
  // The numbers of the commands sent since the last call; it empties what Sent sees.
  std::vector<int> TakeSent();

  // The web: answers the oldest open request, and returns it.
  FakeWeb::Request AnswerWeb(const host::WebReply& reply);

  host::Settings settings;
  QString assetsDir;
  FakeClock clock;
  host::Scheduler scheduler{clock};
  FakeSocket socket;
  FakeWeb web;
  FakeSound sound;
  std::vector<std::string> openedPages;
  std::vector<std::string> logLines;
  // The warnings and errors among them. One about a screen asset or a sprite fails the test if left here.
  std::vector<std::string> problems;
  std::unique_ptr<qthost::Application> application;

 private:
  std::unique_ptr<QTemporaryDir> stateDir_;
  host::LogSink sink_;
};

}  // namespace rig
