// What the sweep screens share, apart from their screens. Each mode's own rules stand beside it.
#pragma once

#include <string>
#include <vector>

#include "client/Model/Wealth/WealthVo.h"

namespace client::SweepUtil {

enum class BtnStatus { Ready = 1, Running = 2, Done = 3 };

std::string titleText(int featureId);
std::string buttonText(BtnStatus status);
// "Remaining: 3/9", red at 0.
std::string remainingText(int64_t rest, int64_t total);

// Adds up the rewards of one kind and sid, in the order in which each first came.
void AddRewards(std::vector<WealthVo>& pending, const std::vector<WealthVo>& incoming);
int blockHeight(std::size_t rewards);

// The score rewards of that kind in the highest level bracket that the player has reached.
std::vector<int64_t> GetSwapIDs(int kind);

}  // namespace client::SweepUtil
