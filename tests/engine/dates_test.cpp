/*
 * Checks two time formats: the current date and hour, read from a replaceable clock, and a
 * duration in seconds. The date test fixes both the clock and the time zone, since either would
 * change the text.
 */
#include "engine/dates.h"
#include "platform/horloge.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {
// Runs the test in the UTC zone, whatever the machine's, and puts the zone back afterwards.
class EnUtc : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ"))
            ancienne = tz;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        fixerHorloge({});
        // An unset TZ is not the same as an empty one, so a variable absent at the start is
        // removed again.
        if (ancienne)
            setenv("TZ", ancienne->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    std::optional<std::string> ancienne;
};
} // namespace

TEST_F(EnUtc, dateHeureTexteEcritChaqueChampSurDeuxChiffres) {
    const struct {
        std::time_t t;
        const char* attendu;
    } cas[] = {{1772701624, "05/03/2026 09:07:04"},
               {1798761600, "01/01/2027 00:00:00"},
               {1798761599, "31/12/2026 23:59:59"}};
    for (const auto& k : cas) {
        fixerHorloge([t = k.t] { return t; });
        EXPECT_EQ(dateHeureTexte(), k.attendu);
    }
}

TEST(Dates, dureeTexte) {
    // Fractions are dropped (59.9 gives 59) and negative durations give zero. Exactly 86400 still
    // prints as 24:00:00; the "> 24 H" text starts just beyond it.
    const struct {
        double secondes;
        const char* attendu;
    } cas[] = {{0, "00:00:00"},    {59.9, "00:00:59"},  {3725, "01:02:05"},
               {7200, "02:00:00"}, {86400, "24:00:00"}, {86400.5, "> 24 H"},
               {-1, "00:00:00"},   {-3725, "00:00:00"}, {-0.5, "00:00:00"}};
    for (const auto& k : cas)
        EXPECT_EQ(dureeTexte(k.secondes), k.attendu) << k.secondes;
}
