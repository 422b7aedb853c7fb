/*
 * Checks the order of the mount list and how login data and the bag set the state of each mount.
 */
#include "client/Model/Models.h"
#include "rig/ClientTest.h"

namespace client {
namespace {

using enum HorseConsts;
using Mounts = rig::ClientTest;

TEST_F(Mounts, AreListedRiddenActivatedReadyAndThenLockedById) {
  Receive(CMD::GET_PLAYER_ONLINE_DATA, "pgsh { star: 11 horseid: [1000, 4000] curhorse: 4000 }");
  std::string list;
  for (const HorseVo& horse : HorseModel::get().allHorseList)
    list += concat(horse.id, ':', static_cast<int>(horse.actived), ' ');
  // Each entry is an id and its state. After the entries with state 3 the id alone decides, which
  // is why states 5, 6 and 4 are mixed in the rest.
  EXPECT_EQ(list,
            "4000:1 1000:2 2000:3 9000:3 3000:5 5000:6 6000:6 7000:6 8000:6 10000:6 13000:5 15000:6 16000:6 "
            "90000:5 91000:4 92000:4 ");

  Receive(CMD::NORMAL_BAG, "items { itemId: 70020 count: 1 }");
  EXPECT_EQ(HorseModel::get().getState(3000), HORSE_SELECT_CHANGE_CANACTIVATE);

  // Empty login data takes away the mounts owned before, so 1000 is locked again.
  Receive(CMD::GET_PLAYER_ONLINE_DATA, "");
  EXPECT_EQ(HorseModel::get().getState(1000), HORSE_SELECT_CHANGE_NEEDMASTER);
  EXPECT_EQ(HorseModel::get().getState(7), std::nullopt);
}

}  // namespace
}  // namespace client
