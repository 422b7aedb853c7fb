// One client's connection to the game: all that a handler needs to answer it.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <type_traits>

#include "sandbox/game/Character.h"
#include "wire/CMD.h"
#include "wire/EC.h"
#include "wire/Frame.h"

class QObject;

namespace sandbox {

class Game;

class Session {
 public:
  using Writer = std::function<void(const std::string& bytes)>;
  using Task = std::function<void(Session&)>;

  Session(Game& game, Writer writer);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Game& game() const { return game_; }
  // There is one in every handler but those that are registered for an earlier stage.
  Character& character() const { return *character_; }

  // A feature's state for this character, kept across logins. It starts as `State::initial(Session&)`
  // gives it, or default-constructed when State has no such function.
  template <class State>
  State& state() {
    return character_->features.get<State>(*this);
  }

  // Answers to the request in hand: a message under its number, a bare success status, or an error status.
  void reply(const google::protobuf::Message& message) { send(command_, message); }
  void confirm() { sendStatus(EC::OK); }
  void refuse(int errorCode);

  template <class Request, class Reply>
  void push(wire::Command<Request, Reply> command, const std::type_identity_t<Reply>& message) {
    send(command.number, message);
  }

  // Takes the cost and pushes the new totals; or takes nothing, refuses the request and gives false.
  [[nodiscard]] bool charge(const Amounts& cost);
  // Hands the amounts over and pushes the new totals.
  void grant(const Amounts& amounts);

  // Timers end with the connection, or with its next login.
  void after(std::chrono::milliseconds delay, Task task) { startTimer(delay, false, std::move(task)); }
  void every(std::chrono::milliseconds interval, Task task) { startTimer(interval, true, std::move(task)); }

  enum class Stage { Connected, LoggedIn, Playing };
  Stage stage() const { return stage_; }
  // Null stands for a good login of an account that has no character here.
  void logIn(Character* character);
  void receive(const wire::Frame& frame);

 private:
  void send(int command, const google::protobuf::Message& message);
  void sendStatus(int errorCode);
  void pushChangesSince(const Wallet& before, size_t heroesBefore);
  void startTimer(std::chrono::milliseconds interval, bool repeats, Task task);

  Game& game_;
  Writer writer_;
  Stage stage_ = Stage::Connected;
  Character* character_ = nullptr;
  int command_ = 0;  // of the request in hand
  std::unique_ptr<QObject> timers_;
};

}  // namespace sandbox
