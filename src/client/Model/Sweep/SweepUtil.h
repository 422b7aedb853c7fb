// The rules of the sweeps, apart from their screens. Those of the abyss are in AbyssRules.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/Model/Wealth/WealthVo.h"
#include "proto/arena.pb.h"
#include "proto/trial.pb.h"

namespace client::SweepUtil {

using ArenaPlayers = google::protobuf::RepeatedPtrField<proto::ArenaPlayer>;

enum class BtnStatus { Ready = 1, Running = 2, Done = 3 };

std::string titleText(int featureId);
std::string buttonText(BtnStatus status);
// "Remaining: 3/9", red at 0.
std::string remainingText(int64_t rest, int64_t total);

// Adds up the rewards of one kind and sid, in the order in which each first came.
void AddRewards(std::vector<WealthVo>& pending, const std::vector<WealthVo>& incoming);
int blockHeight(std::size_t rewards);

// The highest difficulty of a hero trial that can be swept.
std::optional<int> trialDifficulty(const proto::HeroPracticeEnterNodeRes& node);

// The stage of the pet awakening road that comes before this one, in its chapter or in the one before.
std::optional<StcPetWakeupPlayStageVo> petStageBefore(int64_t stageId);

// The opponent of the lowest standing; never the champion. Null when there is none.
const proto::ArenaPlayer* weakestOpponent(const ArenaPlayers& opponents);
// The score rewards of that kind in the highest level bracket that the player has reached.
std::vector<int64_t> GetSwapIDs(int kind);

}  // namespace client::SweepUtil
