// The abyss and the dark abyss have the same steps and messages, under command numbers of their own.
#pragma once

#include "wire/CMD.h"

namespace wire {

struct AbyssCommands {
  decltype(CMD::GET_SHEN_YUAN_INFO) info;
  decltype(CMD::SHEN_YUAN_RANK_REWARD) rankReward;
  decltype(CMD::SHEN_YUAN_TONG_GUAN) clear;
  decltype(CMD::SHEN_YUAN_BUY_BUFF) buyBuff;
  decltype(CMD::SHEN_YUAN_RECEIVE_BOX) chest;
  decltype(CMD::SHEN_YUAN_GET_MYSTERI_BOX) mysteryBoxes;
};

inline constexpr AbyssCommands kAbyss{CMD::GET_SHEN_YUAN_INFO,    CMD::SHEN_YUAN_RANK_REWARD,
                                      CMD::SHEN_YUAN_TONG_GUAN,   CMD::SHEN_YUAN_BUY_BUFF,
                                      CMD::SHEN_YUAN_RECEIVE_BOX, CMD::SHEN_YUAN_GET_MYSTERI_BOX};
inline constexpr AbyssCommands kDarkAbyss{CMD::GET_XIN_SHEN_YUAN_INFO,    CMD::XIN_SHEN_YUAN_RANK_REWARD,
                                          CMD::XIN_SHEN_YUAN_TONG_GUAN,   CMD::XIN_SHEN_YUAN_BUY_BUFF,
                                          CMD::XIN_SHEN_YUAN_RECEIVE_BOX, CMD::XIN_SHEN_YUAN_GET_MYSTERI_BOX};

}  // namespace wire
