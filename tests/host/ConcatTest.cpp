/*
 * Checks that concat writes integers digit for digit, even 2^53 + 1, which no double can hold, and
 * doubles in a short form.
 */
#include "host/Concat.h"

#include <gtest/gtest.h>

TEST(Concat, KeepsEveryDigitOfIdsAndShortensDecimals) {
  EXPECT_EQ(host::concat("id ", 9007199254740993LL), "id 9007199254740993");
  EXPECT_EQ(host::concat(5.0, ' ', 2.5, ' ', 0.1 + 0.2, ' ', 1e15), "5 2.5 0.3 1e+15");
}
