// Logging in on the game socket, and the heartbeat.
#include "host/Log.h"
#include "proto/login.pb.h"
#include "sandbox/game/Game.h"

namespace sandbox {
namespace {

constexpr int kHomeScene = 1;
constexpr int kNoCharacterScene = 100;

// A null character still logs in, but gets the other scene and no login hooks, since what the
// hooks start reads the session's character.
void enter(Session& session, Character* character) {
  session.logIn(character);
  proto::OnlineSceneNotify scene;
  scene.set_sceneid(character ? kHomeScene : kNoCharacterScene);
  scene.set_langnow(session.game().options().language);
  session.push(CMD::ONLINE_SCENE_NOTIFY, scene);
  if (!character) return;
  host::log("sandbox: ", character->name, " logged in");
  session.game().runLoginHooks(session);
}

void logIn(Session& session, const proto::LoginReq& request) {
  Game& game = session.game();
  const Secrets& secrets = game.secrets();
  // Rebuilt from the request's own fields; its token under each accepted key is compared with the
  // one the client sent.
  const LoginTicket ticket{request.account(), request.district(), request.adult(), request.gametime(),
                           request.time()};

  if (request.token() == ticket.token(secrets.loginKey)) {
    return enter(session, game.roster().find(ticket.account, ticket.district));
  }
  // A development login signs its own token, for a test district that no list shows.
  if (request.token() == ticket.token(game.options().isCN ? secrets.debugKeyCN : secrets.debugKey)) {
    // The district plays no part in this lookup: the account alone picks the character.
    return enter(session, game.roster().first(ticket.account));
  }
  session.refuse(EC::RELOGIN);
}

void answerHeartbeat(Session& session) {
  proto::HeartBeat beat;
  beat.set_v(session.game().clock().now());
  session.reply(beat);
}

}  // namespace

void addLogin(Game& game) {
  // Logging in has to be possible while the session is merely connected; the heartbeat is answered
  // from the login on.
  game.On(CMD::Login, logIn, Session::Stage::Connected);
  game.On(CMD::HEART_BEAT, answerHeartbeat, Session::Stage::LoggedIn);
}

}  // namespace sandbox
