// The pet awakening road: the character's strength decides the stage, and the stages before it can be swept.
#include "client/Stc/StcMgr.h"
#include "proto/pet.pb.h"
#include "sandbox/game/Game.h"

namespace sandbox {
namespace {

using client::StcMgr;

constexpr int kFeature = 32100;
constexpr int kSweepsPrivilege = 11420;

struct Road {
  static Road initial(Session& session) {
    // vipValue gives 0 when the table has nothing for the character's VIP level, which leaves no
    // sweeps.
    return {.sweepsLeft = session.character().vipValue(kSweepsPrivilege)};
  }

  int64_t sweepsLeft = 0;
  int64_t stage = 0;  // the next to be fought; 0 until the character has been evaluated
};

void sendRoad(Session& session) {
  if (!session.character().hasOpened(kFeature)) return session.refuse(EC::FUNCTION_NOT_OPEN);
  const Road& road = session.state<Road>();
  proto::GetPetWakeupPlayRes reply;
  reply.set_restcounts(road.sweepsLeft);
  reply.set_curstageid(road.stage);
  session.reply(reply);
}

// Has to run before the first sweep, since it is what moves the stage away from 0.
void evaluate(Session& session) {
  if (!session.character().hasOpened(kFeature)) return session.refuse(EC::FUNCTION_NOT_OPEN);
  Road& road = session.state<Road>();
  const int64_t ability = session.character().ability();
  for (const auto& stage : StcMgr::getPetWakeupPlayStageTable()) {
    // Set before the comparison, so the loop ends on the first stage that asks for more than the
    // character has. With stages at 100, 200 and 300, an ability of 250 gives the third, and so
    // does exactly 200. A character stronger than all of them stays on the last. This relies on
    // the table being in ascending order.
    road.stage = stage.id;
    if (stage.display_ability > ability) break;
  }
  proto::PetWakeupPlayEvaluateRes reply;
  reply.set_stageid(road.stage);
  session.reply(reply);
}

void sweep(Session& session, const proto::PetWakeupPlaySaodangReq& request) {
  Road& road = session.state<Road>();
  const auto stage = StcMgr::getPetWakeupPlayStageVo(request.stageid());
  // Only stages before the current one pass: on stage 5, 4 is allowed and 5 is not. While the
  // stage is still 0, no positive id passes.
  if (!stage || stage->id >= road.stage) return session.refuse(EC::PARAM_ERROR);
  if (road.sweepsLeft <= 0) return session.refuse(EC::SOURCE_NOT_ENOUGH);
  // Spent only after both checks, so a refused sweep costs nothing.
  --road.sweepsLeft;
  session.grant(rollDrop(stage->reward, session.game().random()));
  session.confirm();
}

}  // namespace

void addPetRoad(Game& game) {
  game.On(CMD::GET_PET_WAKEUP_PLAY, sendRoad);
  game.On(CMD::PET_WAKEUP_PLAY_EVALUATE, evaluate);
  game.On(CMD::PET_WAKEUP_PLAY_SAODANG, sweep);
}

}  // namespace sandbox
