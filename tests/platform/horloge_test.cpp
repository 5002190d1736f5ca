/*
 * Checks that an installed clock function replaces the system time until an empty one is set.
 */
#include "platform/horloge.h"

#include <gtest/gtest.h>

TEST(Horloge, uneHorlogeFixeeRemplaceCelleDuSysteme) {
    fixerHorloge([] { return std::time_t(1234); });
    EXPECT_EQ(maintenant(), 1234);
    fixerHorloge({});
    EXPECT_GT(maintenant(), 1234);
}
