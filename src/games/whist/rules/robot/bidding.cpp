#include "games/whist/rules/robot/bidding.h"

#include "games/whist/rules/robot/card_queries.h"

namespace tavlo::whist {

namespace {

constexpr int lowestCall = 7;

// The number that a call has to exceed.
int Threshold(CallSpan earlier) {
    return std::max(HighestCall(earlier) - (IsLastCaller(earlier) ? 1 : 0), lowestCall - 1);
}

int SureTricks(const Hands& hands, Seat seat) {
    int sure = 0;
    for (const Suit suit : allSuits) sure += GetAssuredEats(PairHolding(hands, seat, suit));
    return sure;
}

int LongerHolding(const Hands& hands, Seat seat, Suit suit) {
    return std::max(GetSuitLength(hands[seat], suit), GetSuitLength(hands[seat.Partner()], suit));
}

int CallNeededToLead(const Cards& hand, Suit trump, CallSpan earlier) {
    return GetSuitLength(hand, trump) + TrumpMarginAfter(earlier);
}

bool PartnersCallStands(CallSpan earlier) {
    return earlier.size() >= 2 && earlier[earlier.size() - 2] != pass && earlier.back() == pass;
}

// The pair has the two top cards and one of the next two, and this seat has the weightier share.
bool Commands(const Hands& hands, Seat seat, Suit suit) {
    const Cards holding = PairHolding(hands, seat, suit);
    const Cards top = TopOfColorAll(hands, suit, 4);
    const auto held = [&](int place) { return Holds(holding, top[place]); };
    const auto weight = [&](Seat of) { return GetTotalValue(GetCardsOfColor(hands[of], suit), suit); };
    return held(0) && held(1) && (held(2) || held(3)) && weight(seat) >= weight(seat.Partner());
}

// Pairs off the two sides' cards from the top, for as many rounds as this side can follow.
int TricksByRank(const Hands& hands, Seat seat, Suit suit) {
    Cards ours = PairHolding(hands, seat, suit);
    Cards theirs = PairHolding(hands, seat.Next(), suit);
    const auto outranks = [](Card a, Card b) { return a.GetNumber() > b.GetNumber(); };
    std::ranges::sort(ours, outranks);
    std::ranges::sort(theirs, outranks);

    int tricks = 0;
    for (int round = 0; round < LongerHolding(hands, seat, suit); ++round) {
        if (round >= std::ssize(theirs) || outranks(ours[round], theirs[round])) ++tricks;
    }
    return tricks;
}

}  // namespace

Naming GetNameEasy(const Hands& hands, CallSpan earlier, Seat seat) {
    Naming naming;
    int threshold = Threshold(earlier);
    for (const Suit suit : allSuits) {
        // A last caller takes the smaller margin even over its own earlier choice, so it may go on to lead a suit
        // that is one card longer than a human could.
        const int margin = TrumpMargin(IsLastCaller(earlier) && threshold >= lowestCall);
        if (const int call = GetSuitLength(hands[seat], suit) + margin; call > threshold) {
            naming = {call, suit};
            threshold = call;
        }
    }
    return naming;
}

Naming GetNameMedium(const Hands& hands, CallSpan earlier, Seat seat) {
    return SureTricks(hands, seat) > Threshold(earlier) ? GetNameEasy(hands, earlier, seat) : Naming{};
}

Naming GetNameHard(const Hands& hands, CallSpan earlier, Seat seat) {
    Naming naming;
    if (PartnersCallStands(earlier)) return naming;

    int threshold = Threshold(earlier);
    for (const Suit suit : allSuits) {
        if (!Commands(hands, seat, suit)) continue;
        const int elsewhere = SureTricks(hands, seat) - GetAssuredEats(PairHolding(hands, seat, suit));
        const int estimate = LongerHolding(hands, seat, suit) + elsewhere;
        const int needed = CallNeededToLead(hands[seat], suit, earlier);
        const int call = std::max(needed, threshold + 1);
        if (estimate > threshold && estimate > needed && call <= HighestStoredCall(earlier)) {
            naming = {call, suit};
            threshold = call;
        }
    }
    return naming;
}

Naming GetNameExpert(const Hands& hands, CallSpan earlier, Seat seat) {
    Naming naming;
    std::pair<int, int> best;  // the tricks to spare, then the lowest possible call
    for (const Suit suit : allSuits) {
        if (!HasColor(hands[seat], suit)) continue;
        const int estimate = EstimateTricks(suit, hands, seat);
        const int lowest = std::max(CallNeededToLead(hands[seat], suit, earlier), Threshold(earlier) + 1);
        if (const std::pair merit(estimate - lowest, lowest); estimate > lowest && merit > best) {
            naming = {std::min(estimate - 1, HighestStoredCall(earlier)), suit};
            best = merit;
        }
    }
    return naming;
}

int EstimateTricks(Suit trump, const Hands& hands, Seat seat) {
    int tricks = 0;
    int ruffingChances = 0;
    for (const Suit suit : allSuits) {
        tricks += TricksByRank(hands, seat, suit);
        if (suit != trump && LongerHolding(hands, seat, suit) == 0)
            ruffingChances += LongerHolding(hands, seat.Next(), suit);
    }
    // The longer trump holding is counted already.
    const int spareTrumps = std::min(GetSuitLength(hands[seat], trump), GetSuitLength(hands[seat.Partner()], trump));
    return std::min(tricks + std::min(ruffingChances, spareTrumps), seekTricks);
}

}  // namespace tavlo::whist
