/*
 * Turns the end of a hand into points for each seat, and a winning total into rating points.
 * ScoreHand finds the finisher and has SeatPoints judge each seat by the totals from before this
 * hand, so it must run before they are updated. A low total is good, so a negative reward helps.
 */
#include "games/zamrok/rules/scoring.h"

#include <cmath>

#include "games/zamrok/rules/zamrok_match.h"
#include "platform/base/log.h"

namespace tavlo::zamrok {
namespace {

struct Tariff {
    int fiftyGiver;     // for the seat whose discard was taken as the fifty
    int finisher;       // not in the first hand of a match
    int fiftyFinisher;  // the same after a fifty
    float ratingDivisor;
    float quickHandDivisor;
};

const Tariff& TariffOf(ScoringSystem system) {
    // Rows are found by the numeric value of ScoringSystem, so the two must keep the same order; a
    // value past the last row throws.
    static constexpr std::array<Tariff, scoringSystemCount> tariffs{{
        {3, -1, -3, 1, 1},
        {50, 0, 0, 10, 5},
        {0, 0, 0, 0.1f, 0.1f},
    }};
    return tariffs.at(static_cast<std::size_t>(system));
}

float RatingFactor(PlayerCount playerCount) {
    switch (playerCount) {
        case PlayerCount::two: return 0.5f;
        case PlayerCount::three: return 0.75f;
        case PlayerCount::four: return 1;
        case PlayerCount::teams: return 0.5f;
    }
    return 0;
}

int HeldPoints(ScoringSystem system, const Cards& hand) {
    if (system == ScoringSystem::fifties) return 1;
    if (system == ScoringSystem::countCards) return static_cast<int>(hand.size());
    int points = 0;
    for (const CardId card : hand) points += GetCardValue(card);
    return points;
}

// With elimination at 100, a total of 95 and no reward, penalties of 10 are cut to 100 - 1 - 95 =
// 4, which leaves the seat at 99.
int FinisherPoints(const ZamrokMatch& match, Seat finisher) {
    const Tariff& tariff = TariffOf(match.gameMode);
    const int reward = match.H() == 0 ? 0 : match.fifty ? tariff.fiftyFinisher : tariff.finisher;
    // Penalties never put a seat out in the hand that it finished.
    return std::min(reward + match.penalties[finisher], match.elimination - 1 - match.scores[finisher.Index()]);
}

int SeatPoints(const ZamrokMatch& match, Seat seat, Seat finisher) {
    if (!match.InPlay(seat) || (match.Teams() && seat == finisher.Partner())) return 0;
    if (seat == finisher) return FinisherPoints(match, finisher);
    const bool gaveFifty = match.fifty && seat == match.NextInPlay(finisher, -1);
    return HeldPoints(match.gameMode, match.cards[seat]) + match.penalties[seat] +
           (gaveFifty ? TariffOf(match.gameMode).fiftyGiver : 0);
}

}  // namespace

Summary ScoreHand(const ZamrokMatch& match) {
    // A discard has already passed the turn on, so the finisher is the previous seat. If that seat
    // still holds cards, the points stay 0 and the same first seat starts again.
    const Seat finisher = match.PrevTurn();
    if (!match.cards[finisher].empty()) return {match.firstTurn};
    Summary summary{finisher};
    for (const Seat seat : allSeats) {
        summary.points[seat] = SeatPoints(match, seat, finisher);
        TAVLO_LOG("Scores") << seat.Index() << ' ' << summary.points[seat];
    }
    return summary;
}

int WinnerPoints(const ZamrokMatch& match, Seat seat) {
    constexpr float basePoints = 50;
    const Tariff& tariff = TariffOf(match.gameMode);
    const auto margin = static_cast<float>(match.elimination - match.scores[seat.Index()]);
    // A total of 20 with elimination at 100 and divisor 10 gives 80 / 10 + 50 = 58; three players
    // make that 43.5, rounded up to 44.
    const float divisor = match.quickHand ? tariff.quickHandDivisor : tariff.ratingDivisor;
    return static_cast<int>(std::ceil((margin / divisor + basePoints) * RatingFactor(match.playerCount)));
}

}  // namespace tavlo::zamrok
