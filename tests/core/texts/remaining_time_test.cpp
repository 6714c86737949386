/*
 * Checks the wording of time spans in both languages.
 */
#include "core/texts/remaining_time.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace tavlo {
namespace {

using namespace std::chrono_literals;

TEST(RemainingTime, RunsFromTheLargestUnitDownToSeconds) {
    // Exactly zero reads "Moments", but 400ms is already "0s". Units below the largest stay even
    // when zero, and 30 days make a month.
    const std::pair<std::chrono::milliseconds, const char*> cases[] = {
        {0s, "Moments"}, {400ms, "0s"}, {61s, "1m 1s"}, {2h + 5s, "2h 0m 5s"}, {30 * 24h, "1months 0d 0h 0m 0s"},
    };
    for (const auto& [span, text] : cases) EXPECT_EQ(GetRemainingTimeString(span).english, text);
    EXPECT_EQ(GetRemainingTimeString(61s).arabic, "1دق 1ث");
}

}  // namespace
}  // namespace tavlo
