// What it costs to open the character screens again: widgets, texts and models, but not the drawing.
#include <benchmark/benchmark.h>

#include "client/Model/Hero/RoleTeamUtil.h"
#include "client/Model/Player/PlayerModel.h"
#include "client/Model/Wealth/WealthUtil.h"
#include "client/Stc/StcMgr.h"
#include "host/Scene.h"
#include "rig/ClientTest.h"

namespace client {
namespace {

// A player in the most elaborate costume and wing.
class Veteran : public rig::ClientTest {
 public:
  // The costume's id stands twice, as the player's suit and as the equipped item, and the mount's
  // as horseid and curhorse, so change each pair together.
  Veteran() {
    Receive(CMD::GET_PLAYER_ONLINE_DATA, R"(
      playerInfo { player { id: 1 suit: 110200 wing: 130200 playerHero { baseInfo { id: 1 baseId: 100 } } } }
      cbr { items { itemId: 110200 place: 1 isEquiped: true } }
      pgsh { star: 30 horseid: 6000 curhorse: 6000 })");
  }

  // Times opening the screen again, never its first opening. The untimed Open warms up whatever a
  // first showing loads, and closing and settling run with the timer paused, so each pass starts
  // from a closed screen.
  template <class Params>
  void Reopen(benchmark::State& state, ScreenName<Params> screen, const Params& params = {}) {
    Open(screen, params);
    for (auto _ : state) {
      state.PauseTiming();
      UIManager::CloseUI(screen);
      Settle();
      state.ResumeTiming();
      UIManager::ShowUI(screen, params);
      // Inside the timed part, so that work which ShowUI leaves on the scheduler counts too.
      scheduler.runDue();
    }
    // The loop ends on ShowUI, so the screen is still open when its models are counted.
    state.counters["models"] = static_cast<double>(scene().models().size());
  }

 private:
  // googletest leaves TestBody pure virtual; the empty body lets a benchmark create the fixture
  // itself.
  void TestBody() override {}
};

void RoleScreen(benchmark::State& state) { Veteran().Reopen(state, CtrlNames::RolePanel); }
void CostumePopup(benchmark::State& state) { Veteran().Reopen(state, CtrlNames::FashionPopNew); }
void MountPopup(benchmark::State& state) { Veteran().Reopen(state, CtrlNames::HorsePop); }

void GearPopup(benchmark::State& state) {
  Veteran player;
  PlayerModel::get().level = 98;
  auto sword = rig::parsed<proto::Item>("itemId: 15210 star: 6 starExp: 0");
  // The ids count from those in the item's own table row, so item 15210 must be in the tables.
  sword.set_strengthid(StcMgr::getItemVo(sword.itemid())->strength_id + 90);
  sword.set_jinglianid(StcMgr::getItemVo(sword.itemid())->jinglian_id + 20);
  player.Reopen(state, CtrlNames::PropPopPanel, {1, WealthUtil::itemToVo(sword)});
}

BENCHMARK(RoleScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(CostumePopup)->Unit(benchmark::kMillisecond);
BENCHMARK(MountPopup)->Unit(benchmark::kMillisecond);
BENCHMARK(GearPopup)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace client
