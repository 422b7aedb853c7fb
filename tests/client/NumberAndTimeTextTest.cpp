/*
 * Checks the texts that number and time formatting gives for fixed inputs. The number cases take
 * their units from the shared client configuration, so the language or edition is set before
 * formatting. The time cases also depend on the process's TZ variable, which their fixture
 * replaces and later puts back.
 */
#include <cstdlib>
#include <ctime>

#include "client/ClientConfig.h"
#include "client/Common/Date.h"
#include "client/Common/LocaleConsts.h"
#include "client/Common/TimeUtils.h"
#include "rig/ClientTest.h"

namespace client {
namespace {

using NumberTexts = rig::ClientTest;

TEST_F(NumberTexts, LargeNumbersAreCutInTheUnitsOfTheLanguage) {
  // Digits are cut towards minus infinity, not rounded: 12.345 thousand gives 12.34K, while -2.781
  // gives -2.79.
  const std::tuple<const char*, double, int, const char*> cases[] = {
      {"en", 9999, 0, "9999"},        {"en", 12345, 0, "12K"},      {"en", 12345, 2, "12.34K"},
      {"en", 99999999, 0, "99999K"},  {"en", 123456789, 0, "123M"}, {"en", 2.789, 2, "2.78"},
      {"en", -2.781, 2, "-2.79"},     {"cn", 12345, 0, "1万"},      {"cn", 11500, 2, "1.15万"},
      {"cn", 123456789, 2, "1.23亿"}, {"tw", 50000, 0, "5萬"},
  };
  for (const auto& [language, value, decimals, text] : cases) {
    ClientConfig::get().language = language;
    EXPECT_EQ(LocaleConsts::getNumberAbbr3(value, decimals), text) << language << ' ' << value;
  }
}

TEST_F(NumberTexts, PercentagesKeepTwoDecimals) {
  // Here the result is rounded, so 12.346 becomes 12.35. A value that rounds to zero loses its
  // minus sign.
  const std::pair<double, const char*> cases[] = {{0.07, "7%"},        {-0.06, "-6%"},      {0.125, "12.5%"},
                                                  {0.12345, "12.34%"}, {0.12346, "12.35%"}, {-0.00001, "0%"}};
  for (const auto& [fraction, text] : cases) EXPECT_EQ(LocaleConsts::precentStr(fraction), text);
}

// The device is three and a half hours west of UTC.
class TimeTexts : public rig::ClientTest {
 protected:
  TimeTexts() {
    // Copied into a string because the setenv below may invalidate the pointer from getenv.
    // Without an outer TZ the optional stays empty, and the destructor unsets the variable.
    if (const char* zone = std::getenv("TZ")) outerZone_ = zone;
    setenv("TZ", "NST3:30", 1);
    tzset();
  }
  ~TimeTexts() override {
    outerZone_ ? setenv("TZ", outerZone_->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> outerZone_;
};

TEST_F(TimeTexts, DurationsShowHoursOnlyFromOneHourUp) {
  // Hours run on past a day: 360061 is 100 * 3600 + 61. A negative duration shows as zero.
  const std::pair<int, const char*> cases[] = {
      {59, "00:59"}, {3599, "59:59"}, {3600, "01:00:00"}, {360061, "100:01:01"}, {-5, "00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeUtils::hisColonAddZero2(seconds), text);
}

TEST_F(TimeTexts, DatesAreInTheServersZoneExceptInChina) {
  constexpr int64_t kTime = 1488676028;  // 5 March 2017, 01:07:08 UTC
  EXPECT_EQ(TimeUtils::getFullTimeStr(kTime, {.seconds = false}), "03/05/2017 09:07");
  // Five hours before 01:07:08 UTC is still the evening of 4 March.
  Date::SetTimeZone(-5);
  EXPECT_EQ(TimeUtils::getFullTimeStr(kTime, {.year = false}), "03/04 20:07:08");

  // The device's zone now counts and the -5 set above does not: 01:07:08 less 3:30 is 21:37:08 the
  // day before.
  UseChinaEdition();
  EXPECT_EQ(TimeUtils::getFullTimeStr(kTime), "03/04/2017 21:37:08");
}

// The China edition's one language table counts in ten thousands, whatever code the server gave.
TEST_F(NumberTexts, ChineseUnitsFollowTheEditionAndTheChineseCodes) {
  const std::tuple<bool, const char*, bool> cases[] = {
      {false, "tw", true},  {false, "common", true}, {false, "cn", false},
      {false, "en", false}, {true, "en", true},      {true, "cn", true},
  };
  for (const auto& [china, language, chinese] : cases) {
    // The edition is switched on and not back, so the rows with false must come first.
    if (china && !settings.isCN) UseChinaEdition();
    ClientConfig::get().language = language;
    EXPECT_EQ(ClientConfig::get().isChineseLang(), chinese) << china << ' ' << language;
  }
  ClientConfig::get().language = "en";
  EXPECT_EQ(LocaleConsts::getNumberAbbr3(12345, 0), "1万");
}

}  // namespace
}  // namespace client
