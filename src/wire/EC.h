// The server's error codes. A code is also the text id of its message.
#pragma once

namespace EC {

inline constexpr int OK = 0;
// The Windows headers also define a macro called ERROR, which would replace the name here if it
// were defined before this line.
inline constexpr int ERROR = 1;

// System
inline constexpr int SYSTEM_BUSY = 300000000;
// A code is a block followed by a running number: 300000xxx in this group, 300002xxx in the player
// group.
inline constexpr int RELOGIN = 300000001;
inline constexpr int FORBIDDEN = 300000002;
inline constexpr int PARAM_ERROR = 300000003;
inline constexpr int FUNCTION_NOT_OPEN = 300000004;
inline constexpr int PLAYER_SPEED_UP = 300000005;

// Player
inline constexpr int NO_PLAYER_ROLE = 300002001;
// 300002002 has no constant here, so a number cannot be worked out by counting on from the line
// above.
inline constexpr int LOGIN_OTHER = 300002003;
inline constexpr int INVALID_NAME = 300002004;
inline constexpr int PLAYER_LEVEL_LIMIT = 300002005;
inline constexpr int PLAYER_NOT_EXIST = 300002006;
inline constexpr int AVOID_INDULGE = 300002007;

// Bag
inline constexpr int BAG_ID_WRONG = 300004000;
// Bag, item, currency, drop and most lottery codes share the block 300004xxx, so the block alone
// does not tell these groups apart.
inline constexpr int BAG_FULL = 300004001;
inline constexpr int BAG_ALREADY_EXIST = 300004002;
inline constexpr int BAG_TYPE_NOT_EXIST = 300004003;
inline constexpr int BAG_EQUIP_EXIST = 300004004;
inline constexpr int BAG_EQUIP_PLACE_NOT_EXIST = 300004005;
inline constexpr int BAG_CLOTH_PLACE_NOT_EXIST = 300004006;
inline constexpr int HEROPOS_ERROR = 300004007;

// Items and equipment
inline constexpr int ITEM_FULL = 300004020;
inline constexpr int ITEM_COUNT_CANNOT_ADD = 300004021;
inline constexpr int ITEM_ID_NOT_EXIST = 300004022;
inline constexpr int ITEM_ID_ALREADY_EXIST = 300004023;
inline constexpr int ITEM_COUNT_NOT_ENOUGH = 300004024;
inline constexpr int ITEM_NOT_EXIST = 300004025;
inline constexpr int ITEM_KIND_WRONG = 300004026;
inline constexpr int ITEM_CREATE_FAILED = 300004027;
inline constexpr int ITEM_SLICE_LEN_MISMATCH = 300004028;
inline constexpr int ITEM_IS_NOT_EQUIP = 300004029;
inline constexpr int EQUIP_STRENGTH_CNT_ERR = 300004030;
inline constexpr int EQUIP_STRENGTH_LV_LIMIT = 300004031;
inline constexpr int EQUIP_JINGLIAN_LV_LIMIT = 300004032;
inline constexpr int ITEM_CANNOT_SELL = 300004033;
inline constexpr int ITEM_CANNOT_USE = 300004034;
inline constexpr int ITEM_USE_CHOICE = 300004035;
inline constexpr int ITEM_COUNT_IS_ZERO = 300004036;
// After this, 300004038 and 300004039 are the only numbers left before the currency codes start at
// 300004040.
inline constexpr int ITEM_IS_EXIST = 300004037;
// The next four codes concern items and equipment but lie in the block 300006300, so a range test
// around the item codes above would miss them.
inline constexpr int ITEM_CANNOT_ADDSTAR = 300006300;
inline constexpr int EQUIP_ADD_STAR_LIMIT = 300006301;
inline constexpr int ITEM_STREN_LEVEL_LIMIT = 300006302;
inline constexpr int EQUIP_ADD_STAR_CNT_ERR = 300006303;

// Currencies
inline constexpr int GOLD_NOT_ENOUGH = 300004040;
inline constexpr int DIAMOND_NOT_ENOUGH = 300004041;
inline constexpr int SOURCE_NOT_ENOUGH = 300004042;

// Lottery and drops
inline constexpr int LOTTERY_ITEM_NOT_ENOUGH = 300004050;
inline constexpr int LOTTERY_ID_NOT_EXIST = 300004051;
// The lottery codes come from two blocks and are not in numeric order: 300007200 to 300007202 are
// mixed in with 300004050 to 300004053.
inline constexpr int LOTTERY_MOLIZHI_UPLIMIT = 300007200;
inline constexpr int LOTTERY_CD = 300004052;
inline constexpr int LOTTERY_TIMES_LIMIT = 300004053;
inline constexpr int LOTTERY_MOLIZHI_NOT_ENOUGH = 300007201;
inline constexpr int LOTTERY_HERO_NUM_UPLIMIT = 300007202;
inline constexpr int DROP_COMMIT_CANNOT_ADDITEM = 300004060;
inline constexpr int DROP_COMMIT_FAIL_TO_CREATE_HERO = 300004061;

}  // namespace EC
