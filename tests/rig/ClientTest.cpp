/*
 * Runs the whole client inside the test, on devices that the test controls. An action of the
 * player looks up its node by path, lets drive::Automation act on it and then calls Settle, so
 * that its effects are there when it returns. Messages from the server and answers from the web go
 * in through the fakes and settle in the same way. Meanwhile a log sink gathers every line, and
 * the destructor judges them once the client is gone.
 */
#include "rig/ClientTest.h"

#include <google/protobuf/text_format.h>

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include "client/Logic/Network.h"
#include "client/View/Base/UIInterface.h"
#include "drive/Automation.h"
#include "proto/system.pb.h"
#include "qt/Application.h"

namespace rig {
namespace {

// Every key and token starts with "secret-", so that the destructor can search the log for all of
// them at once. The addresses end in .test, a domain reserved for such use.
host::Settings testSettings(const QTemporaryDir& stateDir) {
  return {
      .dataDir = BUILD_DIR "/data",
      .stateDir = stateDir.path().toStdString(),
      .account = {"demo", "secret-token", "12"},
      .services = {"https://list.test", "https://fb-list.test", "http://enter.test", "http://fb-enter.test",
                   "http://analytics.test", "http://data.test", "http://cn-servers.test",
                   "http://cn-roles.test", "http://cn-enter.test", "http://cn-web.test",
                   "http://cn-data.test"},
      .keys = {"secret-a", "secret-b", "secret-c", "secret-analytics"},
      .debugLogin = {"tester", "debug.test", "", "secret-debug"},
      .debugLoginCN = {"tester-cn", "debug-cn.test", "", "secret-debug-cn"},
  };
}

// Made anew for each action, since Restart replaces the application and its window.
drive::Automation automationOf(qthost::Application& application) {
  return drive::Automation(application.stage().window());
}

}  // namespace

// A mistake is noted but does not stop the test, so the caller goes on with an incomplete message.
void parseInto(std::string_view text, google::protobuf::Message& message) {
  EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(std::string(text), &message))
      << "not a " << message.GetTypeName() << ": " << text;
}

// The sink is in place before Restart makes the first client, so the lines of its start are caught
// too. It writes to logLines and problems, which are declared before it and so outlive it.
ClientTest::ClientTest()
    : assetsDir(BUILD_DIR "/assets"),
      stateDir_(std::make_unique<QTemporaryDir>()),
      sink_([this](host::LogLevel level, std::string_view line) {
        logLines.emplace_back(line);
        // Each list item is announced as a warning; that is no problem.
        const bool itemMade = line.starts_with(client::UIInterface::kItemMade);
        if (level != host::LogLevel::Info && !itemMade) problems.emplace_back(line);
      }) {
  // The settings need the path of the temporary folder, so they are filled in only once that
  // exists.
  settings = testSettings(*stateDir_);
  Restart();
}

ClientTest::~ClientTest() {
  // The client goes first, so that what it logs while closing is still judged below.
  application.reset();
  // Other warnings may remain without failing the test.
  EXPECT_THAT(problems, Each(Not(testing::ContainsRegex("^Qt: |\\.qml|has no sprite"))));
  EXPECT_THAT(logLines, Each(Not(testing::HasSubstr("secret-"))));
  // Failures of the two checks above count here as well. Only a failed test passes its warnings
  // on.
  if (!HasFailure()) return;
  for (const std::string& problem : problems) sink_.passOn(host::LogLevel::Warning, problem);
}

void ClientTest::Restart() {
  // Without this, the new client would be built while the old one still lived, and both would hang
  // on the same scheduler and socket.
  application.reset();
  const auto openPage = [this](const std::string& address) { openedPages.push_back(address); };
  application = std::make_unique<qthost::Application>(
      settings, assetsDir, qthost::Devices{scheduler, socket, web, sound, openPage});
  application->stage().window().show();
  client::Network::Start();
}

void ClientTest::UseChinaEdition() {
  settings.isCN = true;
  Restart();
}

void ClientTest::OpenFirstScreen() {
  application->start();
  Settle();
}

void ClientTest::Settle() {
  scheduler.runDue();
  // Qt keeps objects given to deleteLater until an event loop gets to them. The tests run no such
  // loop, so they would pile up and could still be found.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Goes from timer to timer rather than in one leap, so each callback sees the clock at its own
// time, and a timer set on the way gets its turn. With timers due in 0.3 s and 2 s, a wait of 1 s
// stops at 0.3 s and at 1 s.
void ClientTest::Wait(host::Duration time) {
  const host::Duration end = clock.passed + time;
  while (clock.passed < end) {
    // An overdue timer must not turn the clock back, nor a distant one carry it past the end. With
    // no timer left it goes straight to the end.
    clock.passed = std::clamp(scheduler.nextDue().value_or(end), clock.passed, end);
    Settle();
  }
}

// A missing node has already failed the test in NodeAt. For one that is there, the automation
// returns nothing on success and otherwise the reason, which the failure shows. Drag and Type work
// alike.
void ClientTest::Tap(std::string_view path) {
  if (auto* node = NodeAt(path)) {
    EXPECT_EQ(automationOf(*application).tap(*node), std::nullopt) << path;
  }
  Settle();
}

void ClientTest::TapAt(double canvasX, double canvasY) {
  // Canvas coordinates start at the centre with y upwards, the automation's at the top left with y
  // downwards. So (0, 0) is the middle and (100, 50) lies right of it and above.
  automationOf(*application).tapAt({host::kCanvasWidth / 2 + canvasX, host::kCanvasHeight / 2 - canvasY});
  Settle();
}

void ClientTest::Drag(std::string_view path, double right, double down) {
  if (auto* node = NodeAt(path)) {
    EXPECT_EQ(automationOf(*application).drag(*node, {right, down}), std::nullopt) << path;
  }
  Settle();
}

void ClientTest::Type(std::string_view path, const std::string& text) {
  if (auto* node = NodeAt(path)) {
    EXPECT_EQ(automationOf(*application).type(*node, QString::fromStdString(text)), std::nullopt) << path;
  }
  Settle();
}

// Unlike the lookups through NodeAt, no match is no failure here, nor in TextsOf, so these can
// check that something is gone.
int ClientTest::Count(std::string_view path) const { return static_cast<int>(drive::findAll(path).size()); }

std::string ClientTest::TextOf(std::string_view path) const {
  const auto* node = NodeAt(path);
  return node ? drive::allTextOf(*node) : "";
}

std::vector<std::string> ClientTest::TextsOf(std::string_view path) const {
  std::vector<std::string> texts;
  for (const auto* node : drive::findAll(path)) texts.push_back(drive::allTextOf(*node));
  return texts;
}

std::string ClientTest::MarkupOf(std::string_view path) const {
  const auto* node = NodeAt(path);
  return node ? drive::textOf(*node) : "";
}

std::string ClientTest::SpriteOf(std::string_view path) const {
  return WidgetAt(path).as<host::Sprite>().spriteName();
}

bool ClientTest::Enabled(std::string_view path) const {
  const auto* node = NodeAt(path);
  return node && drive::isEnabled(*node);
}

host::Widget ClientTest::WidgetAt(std::string_view path) const { return host::Widget(NodeAt(path)); }

// The failure does not end the test and the result may be null, so callers have to check it before
// use.
qthost::Node* ClientTest::NodeAt(std::string_view path) const {
  qthost::Node* node = drive::find(path);
  if (!node) ADD_FAILURE() << path << " is not shown";
  return node;
}

void ClientTest::Shot(const std::string& file) const {
  application->stage().window().grabWindow().save(QString::fromStdString(file));
}

QRectF ClientTest::RectOf(std::string_view path) const {
  const qthost::Node* node = NodeAt(path);
  return node ? node->mapRectToScene(node->box()) : QRectF();
}

int ClientTest::LightPixelsIn(const QRectF& rect) const {
  constexpr int kLetterGray = 170;
  const QImage image = application->stage().window().grabWindow();
  const qreal scale = image.devicePixelRatio();
  // The scene is scaled to the pixels of the image and rounded outwards: at a scale of 2, an x of
  // 10.25 and a width of 5 cover pixels 20 to 30. The cut with the image keeps pixel() within it,
  // and a rect wholly outside counts 0.
  const QRect pixels = QRectF(rect.topLeft() * scale, rect.size() * scale).toAlignedRect() & image.rect();
  int light = 0;
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    for (int x = pixels.left(); x <= pixels.right(); ++x) light += qGray(image.pixel(x, y)) > kLetterGray;
  }
  return light;
}

void ClientTest::Deliver(int key, std::string_view body) {
  socket.deliver(key, body);
  Settle();
}

// A status comes under a key of its own, whatever it answers; the command it is about stands
// inside the message.
void ClientTest::DeliverStatus(int command, int errCode) {
  proto::ProtocolStatusRes status;
  status.set_cmd(command);
  status.set_errcode(errCode);
  Deliver(wire::kStatusReply, status.SerializeAsString());
}

std::vector<int> ClientTest::TakeSent() {
  std::vector<int> commands;
  // The list is emptied before the loop, which runs over the frames taken out of it.
  for (const wire::Frame& frame : std::exchange(socket.sent, {})) commands.push_back(frame.command);
  return commands;
}

FakeWeb::Request ClientTest::AnswerWeb(const host::WebReply& reply) {
  if (web.requests.empty()) {
    ADD_FAILURE() << "no web request is open";
    return {};
  }
  // Copied and taken off the list before the answer goes out, since the answer may make the client
  // send its next request, which then joins a list without this one.
  FakeWeb::Request request = web.requests.front();
  web.requests.pop_front();
  request.answer.finish(reply);
  Settle();
  return request;
}

}  // namespace rig
