/*
 * Carries one client's login state and keeps its view of wallet and heroes in step with the
 * server. charge() and grant() copy the wallet, change the character, then push what differs. The
 * command being served is remembered, because refusals, status replies and change notices all name
 * it.
 */
#include "sandbox/game/Session.h"

#include <QTimer>

#include "host/Log.h"
#include "sandbox/game/Game.h"

namespace sandbox {

Session::Session(Game& game, Writer writer)
    : game_(game), writer_(std::move(writer)), timers_(std::make_unique<QObject>()) {
  // Enlists the session for Game::broadcast(); the destructor takes it off again, so the Game must
  // outlive it.
  game_.sessions_.push_back(this);
}

Session::~Session() { std::erase(game_.sessions_, this); }

void Session::logIn(Character* character) {
  // Replacing the parent object deletes the timers of the character played before, so their tasks
  // cannot run on the new one.
  timers_ = std::make_unique<QObject>();
  character_ = character;
  stage_ = character ? Stage::Playing : Stage::LoggedIn;
}

void Session::receive(const wire::Frame& frame) {
  command_ = frame.command;
  game_.dispatch(*this, frame);
}

void Session::refuse(int errorCode) {
  host::log("sandbox: command ", command_, " refused with ", errorCode);
  sendStatus(errorCode);
}

// Needs a character. On false the refusal has already been sent, so the caller only has to return.
bool Session::charge(const Amounts& cost) {
  const Wallet before = character_->wallet;
  if (const int code = character_->wallet.pay(cost); code != EC::OK) {
    refuse(code);
    return false;
  }
  pushChangesSince(before, character_->heroes.size());
  return true;
}

void Session::grant(const Amounts& amounts) {
  const Wallet before = character_->wallet;
  const size_t heroesBefore = character_->heroes.size();
  for (const Amount& amount : amounts) character_->receive(amount);
  pushChangesSince(before, heroesBefore);
}

// Items have no push: the client learns of them with its next bag.
void Session::pushChangesSince(const Wallet& before, size_t heroesBefore) {
  proto::PlayerDataNotify changes;
  changes.set_cmd(command_);
  for (const Amount& held : character_->wallet.holdings()) {
    // Compares with the copy taken before the change. A balance going from 500 to 300 is sent as
    // its new total, 300, not as a difference.
    if (held.sid != 0 || held.count == before.count(held.kind)) continue;
    proto::WealthTotal& total = *changes.add_source();
    total.set_kind(held.kind);
    total.set_count(held.count);
  }
  *changes.mutable_info() = character_->progress();
  // New heroes are appended, so those from the old count onward are the ones gained; after
  // charge() there are none.
  changes.mutable_add_heroes()->Add(character_->heroes.begin() + heroesBefore, character_->heroes.end());
  push(CMD::PLAYER_DATA_NOTIFY, changes);
}

void Session::send(int command, const google::protobuf::Message& message) {
  const auto body = game_.codec_->encode(message);
  if (!body) return host::logError("sandbox: the descriptor set has no ", message.GetTypeName());
  writer_(wire::encodeFrame(command, *body));
}

void Session::sendStatus(int errorCode) {
  proto::ProtocolStatusRes status;
  status.set_errcode(errorCode);
  status.set_cmd(command_);
  send(wire::kStatusReply, status);
}

void Session::startTimer(std::chrono::milliseconds interval, bool repeats, Task task) {
  // Owned by timers_, so it ends with the session or at the next logIn().
  auto* timer = new QTimer(timers_.get());
  QObject::connect(timer, &QTimer::timeout, timer, [this, task = std::move(task)] { task(*this); });
  // Deleted later rather than at once, because the timer is still in the middle of its own signal.
  if (!repeats) QObject::connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
  timer->setSingleShot(!repeats);
  timer->start(interval);
}

}  // namespace sandbox
