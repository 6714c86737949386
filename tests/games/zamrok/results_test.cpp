/*
 * Builds matches from lists of points per hand and checks what the results screen draws from them:
 * the score sheet, the outcome and the notice of an elimination. After() fills in rounds and
 * totals by itself, so no cards are played.
 */
#include "games/zamrok/table/results.h"

#include <gmock/gmock.h>

#include "games/zamrok/rules/zamrok_match.h"
#include "games/zamrok/rules/zamrok_rules.h"
#include "platform/base/value.h"
#include "support/printers.h"

namespace tavlo::zamrok {
namespace {

using testing::ElementsAre;

// A match to 31 points a seat, just dealt after these hands.
ZamrokMatch After(PlayerCount players, const std::vector<std::array<int, seatCount>>& hands) {
    const Value packed = ZamrokRules().PackMatchSettings(0, [&](const PackedSetting& setting) {
        return setting.name == "playerCount" ? static_cast<int>(players) : setting.defaultValue;
    });
    ZamrokMatch match(ValueMap{{"g", packed}, {"h", 0}, {"c", 0}, {"m", 0}});
    match.action = Event::deal;
    for (const auto& points : hands) {
        for (int seat = 0; seat < seatCount; ++seat) {
            match.rounds[seat].push_back(points[seat]);
            // Totals are kept in step with the rounds by hand; penalties are not part of them.
            match.scores[seat] += points[seat];
        }
    }
    return match;
}

// Joins cells with bars, so a blank cell shows as nothing between two of them.
QStringList Rows(const ScoreSheet& sheet) {
    QStringList rows;
    for (const QStringList& cells : sheet.rows) rows << cells.join('|');
    return rows;
}

// Seat 0 reaches 31 in the first hand and is blank from then on. The hand of four zeros is a
// redeal and gets no row. Seat 1 totals -1 + 7 = 6, with its penalty of 3 shown apart.
TEST(ZamrokResults, TheSheetSkipsRedealsAndBlanksASeatThatIsOut) {
    ZamrokMatch match = After(PlayerCount::four, {{31, -1, 4, 5}, {0, 0, 0, 0}, {0, 7, -1, 2}});
    match.penalties[1] = 3;

    const ScoreSheet sheet = SheetOf(match);

    EXPECT_THAT(Rows(sheet), ElementsAre("31|-1|4|5", "|7|-1|2", "|(+3)||"));
    EXPECT_THAT(sheet.totals, ElementsAre(31, 6, 3, 7));
    EXPECT_THAT(sheet.out, ElementsAre(true, false, false, false));
}

// Seats 0 and 2 make 40 + 25, seats 1 and 3 make 30 + 35: 65 each, so nobody wins.
TEST(ZamrokResults, PartnersShareAColumnAndEqualTeamsBothLose) {
    const ZamrokMatch match = After(PlayerCount::teams, {{40, 30, 25, 35}});

    EXPECT_THAT(Rows(SheetOf(match)), ElementsAre("65|65"));
    for (const auto& standing : OutcomeOf(match).standings) EXPECT_FALSE(standing.won);
    EXPECT_FALSE(OutcomeOf(match).special);
    EXPECT_TRUE(OutcomeOf(After(PlayerCount::two, {{31, 0, -1, 0}})).special);
}

TEST(ZamrokResults, AnEliminationIsToldOnceAndOnlyWhileTheMatchGoesOn) {
    EXPECT_TRUE(JustEliminated(After(PlayerCount::four, {{31, -1, 4, 5}}), Seat(0)));
    // Another hand has been scored since seat 0 went out.
    EXPECT_FALSE(JustEliminated(After(PlayerCount::four, {{31, -1, 4, 5}, {0, 7, -1, 2}}), Seat(0)));
    EXPECT_FALSE(JustEliminated(After(PlayerCount::four, {{31, -1, 4, 5}}), Seat::None()));
    // With two players the elimination ends the match.
    EXPECT_FALSE(JustEliminated(After(PlayerCount::two, {{31, 0, -1, 0}}), Seat(0)));
}

}  // namespace
}  // namespace tavlo::zamrok
