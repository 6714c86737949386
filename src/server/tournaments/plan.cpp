/*
 * Turns an operator's plan into the node of a new tournament, or throws StartError at the first
 * rule it breaks. Check runs before anything is built, so the bracket code can rely on the number
 * of places and the director on there being a reward.
 */
#include "server/tournaments/plan.h"

#include <bit>

#include "core/ranks.h"
#include "core/seat.h"
#include "server/base/options.h"
#include "server/tournaments/bracket.h"

namespace tavlo::server {
namespace {

constexpr int mostPlaces = 256;  // A room's id has two digits for its table.
constexpr int longestName = 50;
constexpr int largestAmount = 1'000'000;

void Demand(bool holds, const QString& line) {
    if (!holds) throw StartError(line);
}

void Check(const TournamentPlan& plan) {
    Demand(!plan.name.trimmed().isEmpty() && plan.name.size() <= longestName,
           QString("The name must have 1 to %1 characters.").arg(longestName));
    // A power of two from 4 up fills every table and halves the tables each round down to one. The
    // most, 256, makes 64 tables, numbered 00 to 63. The lower bound is tested first, so no
    // negative number reaches the unsigned cast.
    Demand(plan.places >= seatCount && plan.places <= mostPlaces && std::has_single_bit(unsigned(plan.places)),
           QString("The places must be 4, 8, 16 and so on, up to %1.").arg(mostPlaces));
    Demand(plan.minRank >= 0 && plan.minRank < std::ssize(allRanks), "The minimum rank must be from 0 (D) to 7 (Ω).");
    for (const int amount : {plan.fee, plan.coins, plan.stars}) {
        Demand(amount >= 0 && amount <= largestAmount,
               QString("The fee and the rewards must be from 0 to %1.").arg(largestAmount));
    }
    Demand(plan.coins > 0 || plan.stars > 0, "The winners must get coins or stars.");
    Demand(plan.opensIn >= 0 && plan.registration > 0 && plan.round > 0,
           "Registration and rounds must last a minute at least, and cannot open in the past.");
    // Widened before adding and multiplying, so large minutes cannot overflow an int ahead of the
    // limit below. Opening in 60, registration of 1440 and 3 rounds of 60 give 1680 minutes,
    // against a limit of 7200.
    const std::chrono::minutes length(qint64{plan.opensIn} + plan.registration +
                                      qint64{plan.round} * bracket::RoundCount(plan.places));
    Demand(length < bracket::lifetime, "A tournament must be over within five days.");
}

}  // namespace

ValueMap TournamentNode(const QString& id, const TournamentPlan& plan) {
    Check(plan);
    ValueMap rewards;
    // A reward of zero is left out, so Pay, which goes through the entries, touches only what is
    // really won.
    if (plan.coins > 0) rewards["coins"] = plan.coins;
    if (plan.stars > 0) rewards["stars"] = plan.stars;
    // With "s" at 0 the current round is -1, which makes the director wait for registration to
    // close before it begins.
    return {{"i", id},
            {"n", plan.name.trimmed()},
            {"h", "Tavlo"},
            {"y", 0},
            {"g", true},
            {"c", 0},
            {"s", 0},
            {"x", plan.places},
            {"f", plan.fee},
            {"q", plan.minRank},
            {"r", rewards},
            {"tr", plan.opensIn},
            {"td", plan.registration},
            {"tn", plan.round}};
}

}  // namespace tavlo::server
