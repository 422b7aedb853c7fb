#include "client/Common/LocaleConsts.h"

#include "client/ClientConfig.h"
#include "client/Common/LocaleMgr.h"
#include "client/Common/MathUtil.h"
#include "client/Common/Texts/Wealth.h"
#include "client/Common/functions.h"
#include "host/Log.h"

namespace client::LocaleConsts {
namespace {

struct Unit {
  double from;
  double size;
  double chineseSize;
  int suffixText;
};

constexpr Unit kUnitsLargestFirst[] = {{1e8, 1e6, 1e8, Text::WealthMillions},
                                       {1e4, 1e3, 1e4, Text::WealthThousands}};

// The suffixes come from the language table, so the units must follow that table: "cn" counts too.
bool countsInTenThousands() {
  const ClientConfig& config = ClientConfig::get();
  return config.isChineseLang() || config.language == "cn";
}

}  // namespace

double percentOf(double fraction) {
  const double percent = math::round(fraction * 10000) / 100;
  // A tiny negative fraction rounds to -0, which would be printed with its sign.
  return percent == 0 ? 0.0 : percent;
}

std::string precentStr(double fraction) { return concat(percentOf(fraction), '%'); }

std::string getNumberAbbr3(double value, int decimals) {
  const double truncated = MathUtil::floor(value, decimals);
  for (const Unit& unit : kUnitsLargestFirst) {
    if (truncated < unit.from) continue;
    const double size = countsInTenThousands() ? unit.chineseSize : unit.size;
    return concat(MathUtil::floor(truncated / size, decimals), LocaleMgr::getStr(unit.suffixText));
  }
  return concat(truncated);
}

}  // namespace client::LocaleConsts
