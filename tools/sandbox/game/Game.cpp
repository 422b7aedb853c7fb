/*
 * Finds the handler for a frame's command, checks that the session has come far enough for it, and
 * turns an exception from the handler into an error reply. The codec is loaded during
 * construction, so handlers never run without one.
 */
#include "sandbox/game/Game.h"

#include <stdexcept>

#include "host/Log.h"

namespace sandbox {
namespace {

std::unique_ptr<wire::Codec> loadCodec(const Options& options) {
  auto codec = wire::Codec::load(options.dataDir / "proto" /
                                 (options.isCN ? "client2server_cn.pb" : "client2server.pb"));
  if (!codec) throw std::runtime_error(options.dataDir.string() + " is incomplete; build the project again");
  return codec;
}

}  // namespace

Game::Game(const Options& options, const Secrets& secrets)
    : options_(options),
      secrets_(secrets),
      codec_(loadCodec(options)),
      clock_(options.timeOfDay),
      roster_(options.isCN) {}

void Game::runLoginHooks(Session& session) const {
  for (const Session::Task& hook : loginHooks_) hook(session);
}

void Game::dispatch(Session& session, const wire::Frame& frame) {
  using Stage = Session::Stage;
  const auto route = routes_.find(frame.command);
  // An unknown command counts as needing Playing, so a session that has not entered is told to log
  // in or pick a role first, and only a playing one hears FUNCTION_NOT_OPEN.
  const Stage needed = route == routes_.end() ? Stage::Playing : route->second.stage;
  if (session.stage() < needed) {
    return session.refuse(session.stage() == Stage::Connected ? EC::RELOGIN : EC::NO_PLAYER_ROLE);
  }
  if (route == routes_.end()) return session.refuse(EC::FUNCTION_NOT_OPEN);

  // A handler may lean on a table row that other data lacks; that fails the request, not the server.
  try {
    route->second.serve(session, frame.body);
  } catch (const std::exception& error) {
    // Whatever the handler changed before it threw stays changed.
    host::logError("sandbox: command ", frame.command, " failed: ", error.what());
    session.refuse(EC::ERROR);
  }
}

}  // namespace sandbox
