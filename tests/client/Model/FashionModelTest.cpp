/*
 * Checks the order of the costume list and the exchange that puts a piece on. Login data says
 * which pieces the player owns and wears, the model builds its list from that, and wear requests
 * then wait for the server's answers. An answer settles the request that has waited longest, so
 * the sequence of calls in a test decides what ends up worn.
 */
#include "client/Model/Bag/BagConsts.h"
#include "client/Model/Models.h"
#include "rig/ClientTest.h"
#include "wire/EC.h"

namespace client {
namespace {

using BagConsts::CLOTH;
using BagConsts::WING;
using testing::ElementsAre;
using testing::Pair;

class Costumes : public rig::ClientTest {
 protected:
  void LogInWith(std::string_view items) {
    Receive(CMD::GET_PLAYER_ONLINE_DATA,
            concat("playerInfo { player { playerHero { baseInfo { baseId: 100 } } } } cbr {", items, "}"));
  }
  static FashionModel& fashion() { return FashionModel::get(); }
  static std::pair<int, int> Worn() {
    return {PlayerModel::get().playerinfo->suit(), PlayerModel::get().playerinfo->wing()};
  }
};

TEST_F(Costumes, WornSuitsComeFirstThenActivatedOnesEachByQuality) {
  // The first case gives the plain order, where 1020 and 1000 stand ahead of 150 and 100. In the
  // last case 150 and 100 come before 1000, so both rank as worn, while 1000 moves ahead of 1020
  // because it is activated.
  const std::pair<const char*, std::vector<int64_t>> cases[] = {
      {"", {1020, 1000, 120, 150, 100, 102, 130}},
      // Owned but not activated, unknown, and no costume at all.
      {"items { itemId: 101300 } items { itemId: 9 place: 1 } items { itemId: 60110 place: 1 isEquiped: true "
       "}",
       {1020, 1000, 120, 150, 100, 102, 130}},
      // A wing alone is only activated.
      {"items { itemId: 121020 place: 1 isEquiped: true } items { itemId: 101500 place: 1 }",
       {150, 102, 1020, 1000, 120, 100, 130}},
      // A time-limited cloth counts for its suit, and so does the wing of another.
      {"items { itemId: 101001 place: 1 isEquiped: true } items { itemId: 121500 place: 1 isEquiped: true } "
       "items { itemId: 110000 place: 1 }",
       {150, 100, 1000, 1020, 120, 102, 130}},
  };
  for (const auto& [items, order] : cases) {
    Restart();
    LogInWith(items);
    EXPECT_EQ(fashion().fashionSuitList(), order) << items;
  }
}

TEST_F(Costumes, AConfirmationPutsOnThePieceThatItAnswers) {
  LogInWith("");
  const auto order = fashion().fashionSuitList();
  int changes = 0;
  const Subscription listener = Event::AddListener("FashionChange", [&](const void*) { ++changes; });

  EXPECT_EQ(fashion().changingClothId(), std::nullopt);
  fashion().clothesWear(CLOTH, 101000);
  fashion().clothesWear(WING, 121020);
  EXPECT_EQ(fashion().changingClothId(), 101000);
  EXPECT_EQ(fashion().changingWingId(), 121020);
  EXPECT_THAT(Sent(CMD::CLOTHES_WEAR),
              ElementsAre(rig::Holds("id: 101000 kind: 1"), rig::Holds("id: 121020 kind: 1")));
  Succeed(CMD::CLOTHES_WEAR);
  EXPECT_THAT(Worn(), Pair(101000, 0));
  EXPECT_EQ(TextOf("FloatUI/Label_tips"), "换装成功");
  Succeed(CMD::CLOTHES_WEAR);
  EXPECT_THAT(Worn(), Pair(101000, 121020));
  // Nothing waits for this third answer, so the count of changes stays at the two pieces put on.
  Succeed(CMD::CLOTHES_WEAR);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(fashion().fashionSuitList(), order);
}

TEST_F(Costumes, ARefusedOrLostRequestIsNeverPutOn) {
  LogInWith("");
  fashion().clothesWear(CLOTH, 101000);
  Deliver(CMD::Exception.number);
  fashion().clothesWear(CLOTH, 110000);
  fashion().clothesWear(WING, 121020);
  // The refusal of another command must leave both waiting requests alone. The next refusal then
  // drops 110000 and the success puts on the wing. Had 101000 outlived the exception, the refusal
  // would have dropped it instead and 110000 would be worn.
  Refuse(CMD::SIGN_IN, EC::ERROR);
  Refuse(CMD::CLOTHES_WEAR, EC::ITEM_NOT_EXIST);
  Succeed(CMD::CLOTHES_WEAR);
  EXPECT_THAT(Worn(), Pair(0, 121020));
}

}  // namespace
}  // namespace client
