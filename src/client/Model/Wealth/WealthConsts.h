// The wealth kinds. The server may name others; they count as currencies.
#pragma once

namespace client::WealthConsts {

inline constexpr int NONE = 0;
inline constexpr int GOLD = 1;
inline constexpr int STAMINA = 2;
inline constexpr int DIAMOND = 3;
inline constexpr int DIAMOND_BIND = 4;
inline constexpr int ARENA_COIN = 5;
inline constexpr int GUILD_CONTRIBUTION = 6;
inline constexpr int GUAJI_COIN = 7;  // `GuaJi` is idle play
inline constexpr int GUAJI_ENERGY = 8;
inline constexpr int GOLDEN_DIAMOND = 9;
inline constexpr int PLAYER_EXP = 10;
inline constexpr int HERO_EXP = 11;
inline constexpr int SHENYUAN_COIN = 12;  // `ShenYuan` is the abyss
inline constexpr int HONOR = 14;
inline constexpr int HERO_SOUL = 15;
inline constexpr int PK_CROSS_COIN = 17;
inline constexpr int GPK_COIN = 18;   // cross-server guild war
inline constexpr int TPKC_COIN = 19;  // cross-server team fights
inline constexpr int ITEM = 20;       // sid: row of static_item
inline constexpr int MAGIC_POINT = 21;
inline constexpr int TASK_SCORE = 22;
inline constexpr int GROUPON_COUPON = 27;
inline constexpr int GROUPON_SCORE = 28;
inline constexpr int NPC = 30;        // a hero; sid: row of static_npc
inline constexpr int DIAL_COIN = 31;  // lucky wheel
inline constexpr int SE_COIN = 33;    // secret realm
inline constexpr int SECRET_EXPLORE_POINT = 34;
inline constexpr int LUCKTREE_COIN = 35;
inline constexpr int DAY51_COIN = 36;  // obsidian
inline constexpr int PET_AWAKEN_COIN = 42;
inline constexpr int ARTIFACT_MINED_COIN = 50;
inline constexpr int ARTIFACT_MINED_SPEC_COIN = 70;
inline constexpr int WEEK_TASK_GRADE_COIN = 71;
inline constexpr int WEEK_TASK_SCORE = 71;
inline constexpr int WEEK_TASK_RES = 72;
inline constexpr int XIN_SHENYUAN_COIN = 500;  // the dark abyss
inline constexpr int LV = 1010;
inline constexpr int TREASURE = 2121;  // sid: row of static_item
inline constexpr int STAMINA_MAX = 2222;
inline constexpr int NPC_PROP = 3333;
inline constexpr int SHENYUAN_STAR = 4444;
inline constexpr int GUILD_CON = 4445;
inline constexpr int FIGHT_VALUE = 5386;
inline constexpr int EMPTY = 999999;  // a placeholder

}  // namespace client::WealthConsts
