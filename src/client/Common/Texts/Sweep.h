// Text ids of the sweep screens: the hero trial, the abyss, the pet awakening road and the arena.
#pragma once

namespace client::Text {
inline constexpr int SweepTitle = 999900043;
inline constexpr int SweepRemaining = 40400006;
inline constexpr int SweepReady = 32000280;
inline constexpr int SweepRunning = 40400017;
inline constexpr int SweepCompleted = 999900197;
inline constexpr int NoSweepsLeft = 300004073;
inline constexpr int SweepCountsPending = 300000000;
inline constexpr int TrialRewardPreview = 13376031;
inline constexpr int AbyssHelp = 999901300;
inline constexpr int AbyssTab = 9141500;
inline constexpr int DarkAbyssTab = 9241500;
inline constexpr int AbyssRankingReward = 41300222;
inline constexpr int AbyssFloor = 41500002;
inline constexpr int PetRoadBeforeChapterName = 999901302;
inline constexpr int PetRoadAfterChapterName = 999901303;
}  // namespace client::Text
