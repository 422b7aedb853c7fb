/*
 * Runs a real sandbox beside the client under test and carries web requests, connections and
 * frames between the two. Exchange takes what the client has queued, sends it on and collects the
 * replies; the caller decides whether to deliver them, as ExchangeHonestly does unchanged. The
 * random taps and Draw then work on the client's window. The connection and its frame reader
 * belong together and are reset together in Connect.
 */
#include "faults/Relay.h"

#include <QQuickWindow>

#include "client/Model/Login/LoginAccount.h"
#include "drive/Automation.h"
#include "drive/Waiting.h"
#include "proto/system.pb.h"
#include "qt/Application.h"

namespace faults {
namespace {

// No feature has this number, so the sandbox refuses it: after everything that was sent before it.
constexpr int kMarker = 999'999;
constexpr int kPatienceMillis = 30'000;
constexpr int kLongestDrag = 400;

// The command in the status must be the marker's, since a refusal of a real request is an ordinary
// reply that has to be passed on.
bool answersMarker(const wire::Frame& frame) {
  proto::ProtocolStatusRes status;
  return frame.command == wire::kStatusReply && status.ParseFromString(frame.body) && status.cmd() == kMarker;
}

std::vector<QPointF> pointerTargets() {
  std::vector<QPointF> centres;
  for (const auto& [path, node] : drive::shownBelow(qthost::Canvas::get(), "")) {
    const QPointF centre = node->mapToScene(node->box().center());
    const bool takesPointer = node->takesTaps() || node->takesDrags();
    // A node counts only if a pointer at its centre would reach that very node, which leaves out
    // those covered by something else.
    if (takesPointer && qthost::pointerTargetAt(centre, node) == node) centres.push_back(centre);
  }
  return centres;
}

}  // namespace

void Relay::SetUp() {
  sandbox_.emplace(BUILD_DIR "/bin/companion-sandbox",
                   QStringList{"--dir", dir_.path(), "--edition", GetParam()}, dir_.filePath("sandbox.log"));
  // The settings are read from the sandbox's directory, so they wait until it reports that it is
  // ready.
  ASSERT_EQ(sandbox_->readLine(), "ready") << sandbox_->log();
  // Loading replaces the settings as a whole, so the data directory is kept aside and put back.
  const std::filesystem::path dataDir = settings.dataDir;
  settings = host::loadSettings(dir_.filePath("settings.ini").toStdString());
  settings.dataDir = dataDir;
  realWeb_.emplace(settings.caFile);
}

std::vector<wire::Frame> Relay::Exchange() {
  ServeWeb();
  // Connecting comes before the queue is taken, because Connect discards frames meant for the
  // former connection and its delivery may queue new ones.
  if (!socket.attempts.empty()) Connect();
  std::vector<wire::Frame> requests = std::exchange(socket.sent, {});
  // With no request there is no marker to wait for, so nothing is read; frames that the sandbox
  // sent by itself stay until a later exchange.
  if (requests.empty() || connection_.state() != QAbstractSocket::ConnectedState) return {};

  requests.push_back({kMarker});
  for (const wire::Frame& frame : requests) {
    connection_.write(QByteArray::fromStdString(wire::encodeFrame(frame.command, frame.body)));
  }
  std::vector<wire::Frame> replies;
  do {
    // Reads before waiting, because bytes that have already arrived would not be announced again.
    // A chunk may hold several frames or part of one, and the reader is a member so that a rest
    // survives until the next call.
    frames_.feed(connection_.readAll().toStdString());
    while (const auto frame = frames_.next()) {
      if (answersMarker(*frame)) return replies;
      replies.push_back(*frame);
    }
  } while (connection_.waitForReadyRead(kPatienceMillis));
  throw std::runtime_error("the sandbox fell silent: " + sandbox_->log());
}

void Relay::ExchangeHonestly() {
  do {
    // A delivered reply can make the client ask for more, hence the loop until both queues are
    // empty.
    for (const wire::Frame& frame : Exchange()) Deliver(frame.command, frame.body);
  } while (!socket.sent.empty() || !web.requests.empty());
}

void Relay::ServeWeb() {
  while (!web.requests.empty()) {
    const rig::FakeWeb::Request& request = web.requests.front();
    host::WebReply reply;
    const auto keep = [&](const host::WebReply& real) { reply = real; };
    // The subscription is held until the call is no longer pending, and the reply is copied out by
    // then. A request without a form goes out as GET, one with a form as POST.
    const host::Subscription call = request.form.empty() ? realWeb_->get(request.url, keep)
                                                         : realWeb_->post(request.url, request.form, keep);
    ASSERT_TRUE(drive::waitUntil([&] { return !call.pending(); }));
    AnswerWeb(reply);
  }
}

void Relay::Connect() {
  // If the client tried several times, the last address counts and the others are dropped.
  const QString address = QString::fromStdString(std::exchange(socket.attempts, {}).back());
  connection_.abort();
  frames_ = {};
  socket.sent.clear();
  connection_.connectToHost(address.section(':', 0, 0), address.section(':', 1).toUShort());
  ASSERT_TRUE(connection_.waitForConnected(kPatienceMillis));
  connection_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
  // Comes last, since the client may send as soon as it hears this, and those frames must not be
  // cleared.
  Deliver(host::kConnected);
}

void Relay::LogIn() {
  Restart();
  client::PlayerPrefs().setNumber(client::PlayerPrefsConst::Update, 0);
  // Opens the server list directly with the account from the sandbox's settings, without a tap on
  // the first screen.
  Open(client::CtrlNames::LoginGO,
       {"1", settings.account.name, settings.account.token, settings.account.appId});
  ExchangeHonestly();
  Tap("LoginGO/Button_Start");
  ExchangeHonestly();
  ASSERT_TRUE(Shown("HeadPanel"));
}

void Relay::TapOrDragAtRandom() {
  QQuickWindow& window = application->stage().window();
  const std::vector<QPointF> targets = pointerTargets();
  const QPointF anywhere{static_cast<qreal>(Below(window.width())),
                         static_cast<qreal>(Below(window.height()))};
  // The test for an empty list comes first, as Below takes a modulo by its size.
  const QPointF point = targets.empty() || Chance(0.15) ? anywhere : targets[Below(targets.size())];
  // Below(800) gives 0 to 799, so a drag goes from -400 to 399 along each axis.
  const auto anyDistance = [this] { return static_cast<qreal>(Below(2 * kLongestDrag) - kLongestDrag); };
  if (Chance(0.85)) {
    drive::Automation(window).tapAt(point);
  } else {
    drive::Automation(window).dragFrom(point, {anyDistance(), anyDistance()});
  }
}

void Relay::Draw() {
  QQuickWindow& window = application->stage().window();
  // Grabbing the window forces a frame to be rendered; the picture itself is not used.
  window.grabWindow();
  // As a player's window draws, so that the figures are drawn too.
  EXPECT_TRUE(QSGRendererInterface::isApiRhiBased(window.rendererInterface()->graphicsApi()));
}

}  // namespace faults
