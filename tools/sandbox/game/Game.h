// The game server's world, and the table of handlers that features register with it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "sandbox/Options.h"
#include "sandbox/Secrets.h"
#include "sandbox/game/Clock.h"
#include "sandbox/game/Roster.h"
#include "sandbox/game/Session.h"
#include "wire/Codec.h"

namespace sandbox {

class Game {
 public:
  // Throws std::runtime_error when the data folder lacks the descriptor set.
  Game(const Options& options, const Secrets& secrets);

  // `handler(Session&, const Request&)`, or `handler(Session&)` when it has no use for the request.
  // Sessions short of the stage, and bodies that do not decode, are refused before it runs.
  template <class Request, class Reply, class Handler>
  void On(wire::Command<Request, Reply> command, Handler handler,
          Session::Stage stage = Session::Stage::Playing) {
    routes_[command.number] = {stage, [this, handler](Session& session, std::string_view body) {
                                 serve<Request>(handler, session, body);
                               }};
  }

  // Runs whenever a character has entered, before the client asks for anything.
  void OnLogin(Session::Task hook) { loginHooks_.push_back(std::move(hook)); }
  void runLoginHooks(Session& session) const;

  // To every character that is online.
  template <class Request, class Reply>
  void broadcast(wire::Command<Request, Reply> command, const std::type_identity_t<Reply>& message) {
    for (Session* session : sessions_) {
      if (session->stage() == Session::Stage::Playing) session->push(command, message);
    }
  }

  // A feature's state that all characters share; it starts as `State::initial(Game&)` gives it, if State has
  // that.
  template <class State>
  State& state() {
    return features_.get<State>(*this);
  }

  const Options& options() const { return options_; }
  const Secrets& secrets() const { return secrets_; }
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  Roster& roster() { return roster_; }
  const Roster& roster() const { return roster_; }
  // Seeded alike in every run, so that the same play gives the same luck.
  std::mt19937& random() { return random_; }

 private:
  friend class Session;

  struct Route {
    Session::Stage stage;
    std::function<void(Session&, std::string_view body)> serve;
  };

  template <class Request, class Handler>
  void serve(const Handler& handler, Session& session, [[maybe_unused]] std::string_view body) {
    if constexpr (std::invocable<Handler, Session&>) {
      handler(session);
    } else {
      Request request;
      if (!codec_->decode(body, request)) return session.refuse(EC::PARAM_ERROR);
      handler(session, std::as_const(request));
    }
  }

  void dispatch(Session& session, const wire::Frame& frame);

  const Options& options_;
  const Secrets& secrets_;
  std::unique_ptr<wire::Codec> codec_;
  Clock clock_;
  Roster roster_;
  std::mt19937 random_;
  FeatureState features_;
  std::map<int, Route> routes_;
  std::vector<Session::Task> loginHooks_;
  std::vector<Session*> sessions_;
};

}  // namespace sandbox
