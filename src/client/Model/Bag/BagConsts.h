// Item kinds (the `kind` of static_item), equipment places and qualities.
#pragma once

#include <array>

namespace client::BagConsts {

// Equipment: the place on a hero is also the item kind.
inline constexpr int PLACE_WEAPON = 1;
inline constexpr int PLACE_CLOTH = 2;
inline constexpr int PLACE_CAP = 3;
inline constexpr int PLACE_TROUSERS = 4;
inline constexpr int EQUIP_KIND_MAX = 4;
inline constexpr std::array EQUIP_PLACE{PLACE_WEAPON, PLACE_CAP, PLACE_CLOTH, PLACE_TROUSERS};

// Treasures, likewise.
inline constexpr int TREASUE_ATTACK = 8;
inline constexpr int TREASUE_DEFEND = 9;
inline constexpr std::array TREASURE_PLACE{TREASUE_ATTACK, TREASUE_DEFEND};

// Other kinds
inline constexpr int CLOTH = 10;  // a costume
inline constexpr int HORSE = 11;
inline constexpr int WING = 12;
inline constexpr int SKIN = 14;
inline constexpr int FASHION_ACC1 = 15;
inline constexpr int FASHION_ACC2 = 16;
inline constexpr int SCENE_SWITCH_PET_KIND = 21;
inline constexpr int HERO_PIECE = 21;
inline constexpr int LOTTERY_HERO = 26;
inline constexpr int EXP_BAOWU = 31;  // treasure experience
inline constexpr int EXP_ITEM = 32;
inline constexpr int MILITARY = 33;
inline constexpr int BATTLEFIELD_DOUBLE_SCORE = 35;
inline constexpr int BATTLEFIELD_DOUBLE_HONOR = 36;
inline constexpr int PLAYER_TITLE = 37;
inline constexpr int PHASE_UP_TALENT = 38;
inline constexpr int PET_EXP_ITEM = 39;
inline constexpr int VIP_CARD = 40;
inline constexpr int TUPO = 41;  // breakthrough stone
inline constexpr int CHANGE_GUILD_NAME = 45;
inline constexpr int CHANGE_PLAYER_NAME = 46;
inline constexpr int EQUIP_PIECE = 51;
inline constexpr int PET_PIECE = 52;
inline constexpr int PET_AWAKE_ITEM = 54;
inline constexpr int RUNE = 61;
inline constexpr int TREASURE_PIECE = 72;
inline constexpr int GODHOOD = 81;
inline constexpr int AWAKE = 82;
inline constexpr int SEX_TREASURE_CHEST = 96;  // its content depends on the player's sex
inline constexpr int THREE_IN_ONE_BOX = 97;    // a hero of choice
inline constexpr int LOTTERY_HERO_CHEST = 98;
inline constexpr int TREASURE_CHEST = 99;
inline constexpr int DERFLINGER_PIECE = 150;
inline constexpr std::array PIECE_TYPE_ARRAY{EQUIP_PIECE, TREASURE_PIECE, HERO_PIECE, PET_PIECE,
                                             DERFLINGER_PIECE};

inline constexpr int quality0 = 0;  // none
inline constexpr int quality1 = 1;  // white
inline constexpr int quality2 = 2;  // green
inline constexpr int quality3 = 3;  // blue
inline constexpr int quality4 = 4;  // purple
inline constexpr int quality5 = 5;  // orange
inline constexpr int quality6 = 6;  // red
inline constexpr int quality7 = 7;  // gold

// Item ids
inline constexpr std::array TREAUSRE_KEY_ID{17500, 17510, 17520};
inline constexpr int PVP_COUNT_CARD_ID = 60111;
inline constexpr int HEOR_AWKAN_ROAD_CARD = 169000;
inline constexpr int ITEM_ID_60620 = 60620;

}  // namespace client::BagConsts
