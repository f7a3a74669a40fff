// The clock of the time played.
#include <gtest/gtest.h>

#include <tuple>

#include "game/app/korclock.h"

namespace {

TEST(TimePlayed, CarriesUpToHoursAndWrapsAtAHundred) {
    hours = 99, minutes = 59, seconds = 59, fortieth = 38;
    // This makes fortieth 39 and carries nothing; the next call reaches 40, which overflows each
    // larger unit in turn.
    kortime();
    EXPECT_EQ(seconds, 59);
    kortime();
    EXPECT_EQ(std::tuple(hours, minutes, seconds, fortieth), std::tuple(0, 0, 0, 0));
}

}  // namespace
