/*
 * Builds hero, costume and mount figures in the scene and checks which models stand there after
 * loads, changes, taps and drags. Bodies and wings arrive later than they are asked for: a test
 * starts a load, may change its mind, and calls Settle to let the rest arrive. A wing hangs from a
 * bone of the body, so it is asked for in the callback that runs once the body is there. The last
 * test walks the static tables and loads each model they name.
 */
#include <QFile>
#include <set>

#include "client/Avatar/BonesType.h"
#include "client/Avatar/HorseAvatar.h"
#include "client/Avatar/PlayerAvatar.h"
#include "client/Common/define.h"
#include "client/Model/Bag/BagConsts.h"
#include "client/Stc/StcMgr.h"
#include "qt/Application.h"
#include "qt/widgets/Layouts.h"
#include "rig/ClientTest.h"

namespace client {
namespace {

using namespace std::chrono_literals;
using namespace testing;

// Heroes are rows of the npc table and the costume is an item row. The model drawn has another
// number: 100 is drawn with npc_new/101 and 101000 with npc_new/11811.
constexpr int kSwordsman = 100;  // speaks
constexpr int kBorin = 1200;     // is silent
constexpr int kRoyalGuard = 101000;
constexpr int kCourser = 1000;
constexpr int kWolf = 2000;
constexpr ModelId kFeathers = 13002;
constexpr ModelId kLeaves = 13004;

// Only a hero or costume avatar takes an npc or item row; a mount cannot be handed one through its base.
template <class A>
concept TakesAnNpcRow = requires(A& avatar) {
  avatar.ChangeModel(std::int64_t{kSwordsman}, AvatarType::Hero);
};
static_assert(TakesAnNpcRow<PlayerAvatar>);
static_assert(!TakesAnNpcRow<Avatar>);
static_assert(!TakesAnNpcRow<HorseAvatar>);

// Compares by straight-line distance, so small errors add up: 0.0006 off on all three axes is
// about 0.00104 and fails. Angles are compared as plain numbers, so 0 and 360 differ.
MATCHER_P3(IsNear, x, y, z, "") {
  *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
  return std::hypot(arg.x - x, arg.y - y, arg.z - z) < 1e-3;
}

class Avatars : public rig::ClientTest {
 protected:
  // `loads` counts bodies that arrived, not wings. The avatar keeps this callback for later
  // changes as well, so a changed body is counted and gets its wing without another call.
  void Show(PlayerAvatar& avatar, int id, AvatarType type, std::optional<ModelId> wing = std::nullopt) {
    avatar.inits(id, wing, type, [this, &avatar] {
      ++loads;
      avatar.InitWingAvatar(avatar.wingId());
    });
    Settle();
  }

  // A screen with the scene in it, over a button, and a texture at its foot.
  void OpenStage() {
    QQmlComponent screen(&application->stage().engine());
    screen.setData(R"(import Companion
      Widget { name: "Stage"; width: 640; height: 1136
        Button { name: "Behind"; width: 640; height: 1136 }
        SceneView {}
        Texture { name: "Picture"; posY: -400; width: 300; height: 200 } })",
                   {});
    // A failed ASSERT returns from this helper only, and the calling test goes on without its
    // stage.
    ASSERT_TRUE(qthost::buildNode(screen, qthost::Canvas::get()));
  }

  static std::vector<std::string> InScene() {
    std::vector<std::string> names;
    for (const host::Model& model : scene().models()) names.push_back(model.name());
    return names;
  }

  int loads = 0;
};

TEST_F(Avatars, ABodyArrivesLaterAndIsPlacedBeforeTheScreenHearsOfIt) {
  PlayerAvatar avatar;
  host::Vec3 seen;
  // The position is copied inside the callback, not after Settle, so the check below shows that
  // the body was already placed when the screen heard of it.
  avatar.inits(kSwordsman, std::nullopt, AvatarType::Hero,
               [&] { seen = avatar._bodyAvatarTransform().position(); });
  EXPECT_FALSE(avatar._bodyAvatarTransform());
  Settle();
  EXPECT_THAT(InScene(), ElementsAre("npc_new/101"));
  EXPECT_THAT(seen, IsNear(0, -0.361, 1));
  EXPECT_THAT(avatar._bodyAvatarTransform().rotation(), IsNear(0, 90, 0));
  EXPECT_EQ(avatar._bodyAvatarTransform().find(BonesType::WING_TYPE).tag(), "Model");
}

TEST_F(Avatars, AWingHangsFromTheSpineAtItsOwnSizeOnTheLayerThatTheScreenChose) {
  PlayerAvatar avatar;
  avatar.inits(kRoyalGuard, kFeathers + 1, AvatarType::Costume, [&] {
    // Layer and scale are set before the wing exists, so the wing has to take over the layer when
    // it arrives. It must not take over the scale: its world size is 0.6 although the body is at
    // 0.45.
    avatar.Layer(host::kRenderTextureLayer);
    avatar.LocalScale(0.45);
    avatar.InitWingAvatar(avatar.wingId());
  });
  Settle();
  EXPECT_THAT(InScene(), ElementsAre("npc_new/11811", "wing/13002"));
  EXPECT_EQ(avatar._wingAvatarTransform().parent().name(), BonesType::WING_TYPE);
  EXPECT_THAT(avatar._wingAvatarTransform().worldScale(), IsNear(0.6, 0.6, 0.6));
  EXPECT_EQ(avatar._wingAvatarTransform().layer(), host::kRenderTextureLayer);
  EXPECT_EQ(avatar._wingAvatarTransform().tag(), "Model");
}

TEST_F(Avatars, AScreenBuildsItsFirstFigureWithItsCallbackAndChangesItInPlaceAfterwards) {
  PlayerAvatar avatar;
  int firstCallBack = 0;
  int laterCallBack = 0;
  avatar.ShowModel(kSwordsman, kFeathers, AvatarType::Hero, [&] {
    ++firstCallBack;
    avatar.InitWingAvatar(avatar.wingId());
  });
  Settle();
  EXPECT_THAT(InScene(), ElementsAre("npc_new/101", "wing/13002"));

  // The old figure goes at once and the new one comes later. The callback of the first ShowModel
  // runs again and this one is ignored, which is why the counts end at 2 and 0. The kept callback
  // reads wingId() when it runs and so gets the new wing.
  avatar.ShowModel(kRoyalGuard, kLeaves, AvatarType::Costume, [&] { ++laterCallBack; });
  EXPECT_THAT(InScene(), IsEmpty());
  Settle();
  EXPECT_THAT(InScene(), ElementsAre("npc_new/11811", "wing/13004"));
  EXPECT_EQ(firstCallBack, 2);
  EXPECT_EQ(laterCallBack, 0);
}

TEST_F(Avatars, HoweverFastItChangesThereIsOneBodyAndOneWingAndNothingAfterwards) {
  auto avatar = std::make_unique<PlayerAvatar>();
  Show(*avatar, kSwordsman, AvatarType::Hero, kFeathers);
  avatar->ChangeAvatar(kBorin, kFeathers, AvatarType::Hero);
  avatar->setWingId(kLeaves);
  // Passing no wing keeps the one set before, kLeaves. Borin is replaced before his body arrives,
  // so his load is dropped and `loads` ends at 2.
  avatar->ChangeAvatar(kRoyalGuard, std::nullopt, AvatarType::Costume);
  Settle();
  EXPECT_THAT(InScene(), ElementsAre("npc_new/11811", "wing/13004"));
  EXPECT_EQ(loads, 2);

  avatar->InitWingAvatar(kFeathers);
  Settle();
  EXPECT_THAT(InScene(), ElementsAre("npc_new/11811", "wing/13002"));

  avatar->InitWingAvatar(kLeaves);
  avatar->destroy();
  Settle();
  EXPECT_THAT(InScene(), IsEmpty());

  Show(*avatar, kSwordsman, AvatarType::Hero, kFeathers);
  avatar->Play();
  // The avatar is deleted with a wing on its way and its show still running. The second that
  // follows gives both time to end, and neither may bring anything back.
  avatar->InitWingAvatar(kLeaves);
  avatar.reset();
  Wait(1s);
  EXPECT_THAT(InScene(), IsEmpty());
}

TEST_F(Avatars, WhatIsMissingIsLoggedAndTheScreenKeepsItsPlaceholder) {
  constexpr int kChest = 5000;  // an item without a model
  PlayerAvatar avatar;
  Show(avatar, 424242, AvatarType::Hero);
  EXPECT_THAT(problems, Contains("模型静态数据为空！stcId = 424242"));
  Show(avatar, kChest, AvatarType::Costume);
  EXPECT_THAT(logLines, Contains("load the default model"));
  // Without a body there is nothing to animate, and the call must simply do nothing.
  avatar.Play();
  EXPECT_EQ(loads, 0);
  EXPECT_THAT(InScene(), IsEmpty());

  Show(avatar, kSwordsman, AvatarType::Hero, 424242);
  EXPECT_THAT(InScene(), ElementsAre("npc_new/101"));
  EXPECT_THAT(problems, Contains(HasSubstr("wing/424242")));
}

TEST_F(Avatars, AWingThatFindsNoBoneStillGoesWithItsAvatar) {
  PlayerAvatar avatar;
  Show(avatar, kSwordsman, AvatarType::Hero);
  // Renaming the bone in the loaded body leaves the wing without a place to hang. It then has no
  // parent and would not go with the body, so destroy() has to remove it separately.
  avatar._bodyAvatarTransform().find(BonesType::WING_TYPE).setName("Tail");
  avatar.ChangeWing(kFeathers);
  Settle();
  EXPECT_THAT(problems, ElementsAre(HasSubstr("no bone named Bip01 Spine")));
  EXPECT_FALSE(avatar._wingAvatarTransform().parent());
  avatar.destroy();
  EXPECT_THAT(InScene(), IsEmpty());
}

TEST_F(Avatars, AModelNameCannotLeaveItsFolder) {
  // The optional tells an answer with an empty model from no answer at all. The path leads to the
  // model that the courser uses, so the refusal is not for want of a model.
  std::optional<host::Model> answer;
  const auto loading =
      scene().OnLoadModel("wing", "../horse/14070", [&](host::Model model) { answer = model; });
  Settle();
  EXPECT_EQ(answer, host::Model());
}

TEST_F(Avatars, ATapOnTheFigurePlaysItsShowAndItsVoiceAndATapBesideItPassesThrough) {
  OpenStage();
  int tapsBehind = 0;
  WidgetAt("Stage/Behind").onTap([&] { ++tapsBehind; });
  PlayerAvatar avatar;
  Show(avatar, kSwordsman, AvatarType::Hero);

  // These points lie just beside the figure, past its side and both its ends. The three in the
  // next loop lie just inside the same edges.
  for (const auto& [x, y] : {std::pair{160, 90}, {0, 330}, {0, -150}}) TapAt(x, y);
  EXPECT_EQ(tapsBehind, 3);
  EXPECT_FALSE(avatar._bodyAvatarTransform().animatorFlag("State"));

  for (const auto& [x, y] : {std::pair{90, 90}, {0, 280}, {0, -90}}) TapAt(x, y);
  EXPECT_THAT(sound.played, AllOf(SizeIs(3), Each(MatchesRegex("sound/npc/100_[12]"))));
  EXPECT_TRUE(avatar._bodyAvatarTransform().animatorFlag("State"));
  Wait(1s);
  EXPECT_FALSE(avatar._bodyAvatarTransform().animatorFlag("State"));

  avatar.Hide();
  TapAt(0, 90);
  avatar.Show();
  // On the texture layer the figure no longer takes taps in the scene, just as when hidden. These
  // two taps bring the count behind it from 3 to 5.
  avatar.Layer(host::kRenderTextureLayer);
  TapAt(0, 90);
  EXPECT_EQ(tapsBehind, 5);
}

TEST_F(Avatars, OnlyHeroesWithAVoiceSpeakAndInTheEditionsTongue) {
  UseChinaEdition();
  OpenStage();
  PlayerAvatar avatar;
  for (const auto& [id, type] : {std::pair{kSwordsman, AvatarType::Hero},
                                 {kRoyalGuard, AvatarType::Costume},
                                 {kBorin, AvatarType::Hero}}) {
    Show(avatar, id, type);
    TapAt(0, 90);
    EXPECT_TRUE(avatar._bodyAvatarTransform().animatorFlag("State")) << id;
  }
  EXPECT_THAT(sound.played, ElementsAre(MatchesRegex("sound/npc_cn/100_[12]")));
}

TEST_F(Avatars, DraggingTurnsTheFigureUnderTheFingerOrTheOneInTheTexture) {
  OpenStage();
  PlayerAvatar hero;
  Show(hero, kSwordsman, AvatarType::Hero);
  HorseAvatar mount;
  mount.inits(kCourser, [&] {
    scene().PressAndDrag(WidgetAt("Stage/Picture").as<host::Texture>(), mount._bodyAvatarTransform());
  });
  Settle();
  scene().setMainTexture(WidgetAt("Stage/Picture").as<host::Texture>(), {});
  EXPECT_EQ(TextOf("Stage/SceneView"), "npc_new/101");
  EXPECT_EQ(TextOf("Stage/Picture"), "horse/14070");

  Drag("Stage/SceneView", 100, 0);
  Drag("Stage/Picture", -100, 0);
  // The swordsman starts at 90 degrees and a drag of 100 turns him by 70. A drag is no tap, so he
  // stays silent.
  EXPECT_THAT(hero._bodyAvatarTransform().rotation(), IsNear(0, 160, 0));
  EXPECT_THAT(mount._bodyAvatarTransform().rotation(), IsNear(0, -25, 0));
  EXPECT_THAT(sound.played, IsEmpty());
}

TEST_F(Avatars, AMountTakesItsOwnPlacementAfterTheScreensCallback) {
  HorseAvatar mount;
  mount.inits(kCourser, [] { FAIL() << "this mount was replaced before it arrived"; });
  // The new callback puts the mount at (9, 9, 9). Had the mount's own placement come first, that
  // position would remain.
  mount.ChangeModel(kWolf, [&] { mount.LocalPosition({9, 9, 9}); });
  Settle();
  EXPECT_THAT(InScene(), ElementsAre("horse/14010"));
  EXPECT_THAT(mount._bodyAvatarTransform().position(), IsNear(0, -0.56, 1));
  EXPECT_THAT(mount._bodyAvatarTransform().scale(), IsNear(0.3, 0.3, 0.3));
  EXPECT_EQ(mount._bodyAvatarTransform().layer(), host::kRenderTextureLayer);
}

TEST_F(Avatars, BodiesAndMountsAreRemappedInChinaOnlyAndWingsEverywhere) {
  EXPECT_EQ(ModelIdConst::CheckHeroId(11930), 11930);
  EXPECT_EQ(ModelIdConst::CheckHorseId(14170), 14170);
  // Each pair is an id and the model drawn for it. Some odd ids share the model just below, as
  // 13021 does with 13020, but 13001 and 13037 have their own, so rounding down to even would be
  // wrong.
  for (const auto& [id, asset] : {std::pair{13001, 13001},
                                  {13021, 13020},
                                  {13020, 13020},
                                  {13035, 13034},
                                  {13037, 13037},
                                  {9000035, 13028}}) {
    EXPECT_EQ(ModelIdConst::CheckWingId(id), asset);
  }
  EXPECT_EQ(ModelIdConst::CheckWingId(std::nullopt), std::nullopt);
  UseChinaEdition();
  EXPECT_EQ(ModelIdConst::CheckHeroId(11930), 101);
  EXPECT_EQ(ModelIdConst::CheckHorseId(14170), 9000026);
}

TEST_F(Avatars, EveryModelAndVoiceThatTheTablesNameIsThereInBothEditions) {
  std::set<std::pair<std::string, ModelId>> models;
  std::set<std::string> clips;
  // The order of the two folders matters: the first pass runs in the default edition, and
  // UseChinaEdition at its end makes the second pass collect the remapped ids. The sets keep a
  // model named by many rows from being loaded more than once.
  for (const std::string voices : {"npc/", "npc_cn/"}) {
    for (const StcNpcVo& npc : StcMgr::getNpcTable()) {
      if (npc.model_id != 0) models.emplace("npc_new", ModelIdConst::CheckHeroId(npc.model_id));
      if (npc.speak != 0) clips.insert({concat(voices, npc.speak, "_1"), concat(voices, npc.speak, "_2")});
    }
    for (const StcItemVo& item : StcMgr::getItemTable()) {
      if (item.kind == BagConsts::CLOTH) models.emplace("npc_new", ModelIdConst::CheckHeroId(item.extend_2));
      if (item.kind == BagConsts::WING) models.emplace("wing", *ModelIdConst::CheckWingId(item.extend_2));
    }
    for (const StcSaddlehorseVo& mount : StcMgr::getSaddlehorseTable()) {
      models.emplace("horse", ModelIdConst::CheckHorseId(mount.model));
    }
    UseChinaEdition();
  }

  for (const auto& [folder, id] : models) {
    host::Model loaded;
    const auto loading = scene().OnLoadModel(folder, concat(id), [&](host::Model model) { loaded = model; });
    Settle();
    // A wing only has to load, but bodies and mounts also need the bone that a wing hangs from.
    // Each model is destroyed before the next one loads.
    EXPECT_TRUE(folder == "wing" ? loaded : loaded.find(BonesType::WING_TYPE)) << folder << '/' << id;
    loaded.destroy();
  }
  for (const std::string& clip : clips) {
    EXPECT_TRUE(QFile::exists(assetsDir + "/sound/" + clip.c_str() + ".wav")) << clip;
  }
  EXPECT_THAT(problems, IsEmpty());
}

}  // namespace
}  // namespace client
