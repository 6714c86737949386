/*
 * Builds the score sheet, the outcome and the elimination notice from a match. Sides are teams or
 * single seats, and rows, totals and standings all take them from SidesOf, so their columns agree.
 * Nothing is stored between calls.
 */
#include "games/zamrok/table/results.h"

#include <ranges>

#include "games/zamrok/rules/zamrok_match.h"
#include "games/zamrok/rules/zamrok_rules.h"

namespace tavlo::zamrok {
namespace {

std::vector<Side> SidesOf(const ZamrokMatch& match) { return match.Teams() ? TeamSides() : SeatSides(match); }

// A seat that was out before a hand has no cell in it. A team plays on until the match ends.
bool OutBefore(const ZamrokMatch& match, const Side& side, std::size_t hand) {
    int total = 0;
    for (std::size_t earlier = 0; earlier < hand; ++earlier) total += side.PointsIn(match, earlier);
    // Only hands before this one count. With an elimination of 100 and charges of 60 and 50, a
    // seat still has a cell in the second hand, where its earlier total is 60, but none in the
    // third, where it is 110.
    return !match.Teams() && total >= match.elimination;
}

// A hand whose largest charge is 0, such as one that everybody voted to deal again, has no row.
bool HasRow(const ZamrokMatch& match, std::size_t hand) {
    const auto charged = [&](Seat seat) { return match.rounds[seat].at(hand); };
    return std::ranges::max(allSeats | std::views::transform(charged)) != 0;
}

QStringList HandRow(const ZamrokMatch& match, std::size_t hand) {
    QStringList cells;
    for (const Side& side : SidesOf(match))
        cells << (OutBefore(match, side, hand) ? QString() : QString::number(side.PointsIn(match, hand)));
    return cells;
}

QStringList PenaltyRow(const ZamrokMatch& match) {
    QStringList cells;
    for (const Side& side : SidesOf(match)) {
        const int points = side.Sum({match.penalties.begin(), match.penalties.end()});
        cells << (points == 0 ? QString() : QString("(+%1)").arg(points));
    }
    return cells;
}

}  // namespace

ScoreFormat FormatOf(const ZamrokMatch& match) {
    return {SidesOf(match), Text{"Elimination: %1", "الفورة: %1"}.Arg(match.elimination)};
}

ScoreSheet SheetOf(const ZamrokMatch& match) {
    ScoreSheet sheet;
    for (const Side& side : SidesOf(match)) {
        sheet.totals.push_back(side.Sum(match.scores));
        sheet.out.push_back(sheet.totals.back() >= match.elimination);
    }
    // The first seat's list sets the number of hands; HasRow throws if another seat's list is
    // shorter.
    for (std::size_t hand = 0; hand < match.rounds.front().size(); ++hand)
        if (HasRow(match, hand)) sheet.rows.push_back(HandRow(match, hand));
    // Penalties have a row of their own at the bottom only while the round is running.
    if (std::ranges::max(match.penalties) > 0 && !match.RoundOver()) sheet.rows.push_back(PenaltyRow(match));
    return sheet;
}

MatchOutcome OutcomeOf(const ZamrokMatch& match) {
    const ZamrokRules rules;
    MatchOutcome outcome;
    for (const Side& side : SidesOf(match))
        outcome.standings.push_back({side, side.Sum(match.scores), rules.HasWon(side.seat, match)});
    if (rules.IsSaimah(match)) outcome.special = Text{"Saaimah!", "صااايمة!"};
    return outcome;
}

// True only on a new deal in a match that goes on, for a seat no longer in play that was charged
// points in the latest hand. A latest charge of 0, or no hands yet, gives false.
bool JustEliminated(const ZamrokMatch& match, Seat seat) {
    if (!seat.IsValid() || match.action != Event::deal || match.Over(false) || match.InPlay(seat)) return false;
    return !match.rounds[seat].empty() && match.rounds[seat].back() > 0;
}

}  // namespace tavlo::zamrok
