// Bases of text id ranges, separators, and the texts of percentages and large numbers.
#pragma once

#include <string>
#include <string_view>

namespace client::LocaleConsts {

// Add an attribute id.
inline constexpr int CARDINAL_NPC_PROP_NAME_LONG = 1000;
inline constexpr int CARDINAL_NPC_PROP_NAME_SIMPLE = 1100;
inline constexpr int CARDINAL_NPC_PROP_NAME_SIMPLE2 = 1200;
inline constexpr int CARDINAL_NPC_PROP_NAME_NORMAL = 2000;

// Add a wealth kind.
inline constexpr int CARDINAL_WEALTH = 3000;
inline constexpr int CARDINAL_WEALTH_DESC = 3100;
inline constexpr int CARDINAL_WEALTH_GET_POINT = 3200;  // where it is obtained

// Add the code that the name says.
inline constexpr int CARDINAL_NPC_GENDER = 4000;
inline constexpr int CARDINAL_ITEM_DISPLAY_TYPE = 4100;
inline constexpr int SKILL_TYPE_BASE = 4200;
inline constexpr int SKILL_TYPE_PREFIX = 4300;
inline constexpr int CARDINAL_NPC_CAREER = 5000;
inline constexpr int ROLE_GROUP_NAME = 5100;
inline constexpr int CARDINAL_QUALITY = 6000;
inline constexpr int CARDINAL_PHASE = 7000;
inline constexpr int CARDINAL_ITEM_KIND = 8000;

// Add a feature id.
inline constexpr int CARDINAL_MODULE_NAME = 9000000;
inline constexpr int CARDINAL_MODULE_NAME_SPACE = 9100000;  // spaced out for titles
inline constexpr int CARDINAL_MODULE_TOOLTIP = 9700000;
inline constexpr int CARDINAL_MODULE_ACTION_NAME = 9800000;

// Ranges of single features.
inline constexpr int RESTRICTIVE_CONDITION_BASE = 11200100;
inline constexpr int NPC_CARRER_TYPE_BASE = 30100020;
inline constexpr int NPC_CARRER_INFO_BASE = 30100024;
inline constexpr int ROLE_GROUP_TIP = 30100310;
inline constexpr int ROLE_GROUP_NAME_DETAIL = 30100310;
inline constexpr int ROLE_PROPERTY_DETAIL = 30100900;
inline constexpr int AUTO_SELECT_TREASURE_LABLE_BASE = 30600000;
inline constexpr int RUNE_TYPE_NAME_BASE = 30600100;
inline constexpr int GUAJI_NANDU_BASE = 41210800;
inline constexpr int SHOP_ALERT_PREFIX = 41300000;
inline constexpr int HERO_TITLE = 999800000;  // add the hero's node

inline constexpr std::string_view SplitHLine = "|";
inline constexpr std::string_view SplitDot = ".";
inline constexpr std::string_view SplitColon = ":";
inline constexpr std::string_view SplitComma = ",";
inline constexpr std::string_view Plus = "+";
inline constexpr std::string_view Minus = "-";
inline constexpr std::string_view ServerPrefix = "S";

// 0.1234 is "12.34%".
std::string precentStr(double fraction);
// Its number: to two decimals, halves down.
double percentOf(double fraction);

// From 10000 up, in thousands or millions (Chinese: ten thousands or hundred millions), never rounded up.
std::string getNumberAbbr3(double value, int decimals = 0);

}  // namespace client::LocaleConsts
