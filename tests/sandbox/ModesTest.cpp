/*
 * Plays the game modes as a logged-in character and checks which steps are allowed, in which order
 * and what they pay. Requests are written as protobuf text and go through the socket, while the
 * wallet is read directly from the character in the same process. The steps of a test build on
 * each other, since an accepted request changes what the next one is answered.
 */
#include "host/Concat.h"
#include "proto/abyss.pb.h"
#include "proto/arena.pb.h"
#include "proto/mine.pb.h"
#include "proto/pet.pb.h"
#include "proto/trial.pb.h"
#include "sandbox/SandboxTest.h"
#include "wire/AbyssCommands.h"

namespace sandbox {
namespace {

using namespace std::chrono_literals;
using wire::kAbyss;

// The command passed to status() decides the message type its text is parsed into. The wallet can
// be compared right after a status, because the answer has arrived by then.
class Modes : public SandboxTest {
 protected:
  template <class Request, class Reply>
  int status(wire::Command<Request, Reply> command, const std::string& request) {
    return player_.statusOf(command, message<Request>(request));
  }
  int64_t owned(int kind) { return character().wallet.count(kind); }

  // The base class has already started the sandbox when this initializer runs. A restart() would
  // drop the connection and leave the reference dangling.
  TestConnection& player_ = logIn();
};

TEST_F(Modes, AreClosedToANovice) {
  TestConnection& novice = logIn("novice");
  EXPECT_EQ(novice.statusOf(CMD::HERO_PRACTICE_INFO), EC::FUNCTION_NOT_OPEN);
  EXPECT_EQ(novice.statusOf(kAbyss.clear), EC::FUNCTION_NOT_OPEN);
  EXPECT_EQ(novice.statusOf(CMD::PET_WAKEUP_PLAY_EVALUATE), EC::FUNCTION_NOT_OPEN);
  EXPECT_EQ(novice.statusOf(CMD::ARENA_INFO), EC::FUNCTION_NOT_OPEN);
  // Mines refuse by level, with a code of their own.
  EXPECT_EQ(novice.statusOf(CMD::MINE_AREA_INFO), EC::PLAYER_LEVEL_LIMIT);
}

TEST_F(Modes, ATrialPaysForAllItsChallengesOnce) {
  const int64_t gold = owned(wealth::kGold);
  EXPECT_EQ(status(CMD::HERO_PRACTICE_SAO_DANG, "nanduid: 105 typeid: 200"), EC::PARAM_ERROR);
  EXPECT_EQ(status(CMD::HERO_PRACTICE_SAO_DANG, "nanduid: 105 typeid: 100"), EC::OK);
  EXPECT_EQ(status(CMD::HERO_PRACTICE_SAO_DANG, "nanduid: 105 typeid: 100"), EC::SOURCE_NOT_ENOUGH);
  // One accepted request pays three times 150,000, so 450,000 gold. The refused ones before and
  // after it add nothing.
  EXPECT_EQ(owned(wealth::kGold), gold + 3 * 150'000);
}

TEST_F(Modes, EachAbyssFloorAllowsOnlyItsOwnSteps) {
  EXPECT_EQ(player_.statusOf(kAbyss.chest), EC::PARAM_ERROR);
  EXPECT_EQ(player_.statusOf(kAbyss.clear), EC::OK);
  EXPECT_EQ(player_.statusOf(wire::kDarkAbyss.info), EC::FUNCTION_NOT_OPEN);

  // A second clear is refused here and accepted again only after the info request with
  // contiChanllge below.
  EXPECT_EQ(player_.statusOf(kAbyss.clear), EC::PARAM_ERROR);
  EXPECT_EQ(status(kAbyss.buyBuff, "id: 3 param: 2"), EC::OK);
  EXPECT_EQ(status(kAbyss.buyBuff, "id: 3 param: 2"), EC::PARAM_ERROR);
  EXPECT_EQ(status(kAbyss.buyBuff, "id: 2 param: 2"), EC::SOURCE_NOT_ENOUGH);
  EXPECT_EQ(status(kAbyss.info, "contiChanllge: true"), EC::OK);
  EXPECT_EQ(player_.statusOf(kAbyss.clear), EC::OK);
  EXPECT_EQ(player_.statusOf(kAbyss.clear), EC::OK);

  EXPECT_EQ(player_.statusOf(kAbyss.chest), EC::OK);
  EXPECT_EQ(player_.statusOf(kAbyss.chest), EC::PARAM_ERROR);
  // Read after the chest, so that nothing the chest gives enters the sum.
  const int64_t diamonds = owned(wealth::kBoundDiamond);
  // The largest 32-bit count, for which multiplying by a price would overflow, is refused without
  // a charge.
  EXPECT_EQ(status(kAbyss.mysteryBoxes, "num: 2147483647"), EC::PARAM_ERROR);
  EXPECT_EQ(status(kAbyss.mysteryBoxes, "num: 2"), EC::OK);
  // The first box costs 20 and the second 40, so two cost 60.
  EXPECT_EQ(owned(wealth::kBoundDiamond), diamonds - 20 - 40);
}

TEST_F(Modes, OnlyBeatenPetStagesCanBeSweptAndOnlySoOften) {
  EXPECT_EQ(status(CMD::PET_WAKEUP_PLAY_SAODANG, "stageId: 10101"), EC::PARAM_ERROR);
  // Beats the stage: the sweep refused above is accepted from here on.
  player_.ask(CMD::PET_WAKEUP_PLAY_EVALUATE);
  // The number of sweeps left is asked once and used up exactly, so the next one must fail.
  for (int left = player_.ask(CMD::GET_PET_WAKEUP_PLAY).restcounts(); left > 0; --left)
    EXPECT_EQ(status(CMD::PET_WAKEUP_PLAY_SAODANG, "stageId: 10101"), EC::OK);
  EXPECT_EQ(status(CMD::PET_WAKEUP_PLAY_SAODANG, "stageId: 10101"), EC::SOURCE_NOT_ENOUGH);
}

TEST_F(Modes, ArenaRewardsNeedTheirScoreAndAreGivenOnce) {
  // A copy, because the reply it is taken from is gone at the end of the statement.
  const proto::ArenaPlayer opponent = player_.ask(CMD::ARENA_INFO).arenaplayers(0);
  const std::string challenge = host::concat("id: ", opponent.playerinfo().id(), " rank: ", opponent.rank());
  EXPECT_EQ(status(CMD::SWAP_ACTIONS_IN_BATCH, "ids: 10601"), EC::SOURCE_NOT_ENOUGH);
  EXPECT_EQ(status(CMD::ARENA_CHALLENGE, "id: 5 rank: 1"), EC::PARAM_ERROR);
  EXPECT_EQ(status(CMD::ARENA_CHALLENGE, challenge), EC::OK);
  EXPECT_EQ(status(CMD::ARENA_CHALLENGE, challenge), EC::OK);
  EXPECT_EQ(status(CMD::SWAP_ACTIONS_IN_BATCH, "ids: 10601"), EC::OK);
  // The batch contains the reward already taken above and is refused.
  EXPECT_EQ(status(CMD::SWAP_ACTIONS_IN_BATCH, "ids: [10601, 10501, 10610]"), EC::SOURCE_NOT_ENOUGH);
}

TEST_F(Modes, OneVacantMineOfTheOwnAreaCanBeHeldAndPaysByTheHour) {
  constexpr int kRelicOre = 50;
  const std::string uid = host::concat("uid: ", character().id);
  // Held by a rival, free, of another area, on no hill.
  for (const char* point : {"3013004", "3013013", "1011007", "3093007"})
    EXPECT_EQ(status(CMD::MINE_FIGHT, uid + " id: " + point), EC::PARAM_ERROR) << point;
  // The free point that could not be fought for is taken by this command. While it is held, a
  // fight for another is refused.
  EXPECT_EQ(status(CMD::MINE_SPECIAL, "id: 3013013"), EC::OK);
  EXPECT_EQ(status(CMD::MINE_FIGHT, uid + " id: 3013007"), EC::PARAM_ERROR);

  const int64_t ore = owned(kRelicOre);
  game().clock().advance(10h);
  EXPECT_EQ(status(CMD::MINE_ABANDON, uid), EC::OK);
  // Ten hours on the game's clock pay nine times the hourly earning in the table's row.
  EXPECT_EQ(owned(kRelicOre), ore + 9 * client::StcMgr::getMinePublicVo(3013)->earning);
  EXPECT_EQ(status(CMD::MINE_ABANDON, uid), EC::PARAM_ERROR);
  // The same point was granted before, but not again after it has been abandoned.
  EXPECT_EQ(status(CMD::MINE_SPECIAL, "id: 3013013"), EC::FUNCTION_NOT_OPEN);
}

}  // namespace
}  // namespace sandbox
