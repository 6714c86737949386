/*
 * Plays whole matches without a table or a server, and replays recorded ones to work out their
 * summaries and scores again. Each hand starts from a new Match, built from a node with the
 * settings, the summaries of the finished hands and the new deal. A hand joins the record only
 * after its match is built, so until then the record's length is also the number of that hand.
 */
#include "common/match_record.h"

#include "core/room_settings.h"
#include "platform/base/random.h"

namespace tavlo::tools {

namespace {

// Far beyond any real match; they turn a robot that goes round in circles into an error.
constexpr std::size_t mostActionsInAHand = 20'000;
constexpr std::size_t mostHands = 5'000;

MatchPtr MatchAtDeal(const GameRules& rules, const MatchRecord& record, const Action& deal) {
    return rules.CreateMatch(NodeOf(record.settings, record.hands, {&deal, 1}));
}

// A table deals once more after the last hand, and only that node has every summary folded in.
std::vector<int> FinalScores(const GameRules& rules, const MatchRecord& record, const Match& last) {
    // The extra deal serves only to get at the scores. With a generator of its own it leaves the
    // caller's random sequence as it was.
    Random spare(0);
    return MatchAtDeal(rules, record, rules.StartRound(last, spare))->scores;
}

MatchPtr PlayHand(const GameRules& rules, MatchRecord& record, const Action& deal, const Player& player) {
    MatchPtr match = MatchAtDeal(rules, record, deal);
    // Must come after the match is built, or this unfinished hand would count among the finished
    // ones. The player then sees it as the last hand of the record.
    HandRecord& hand = record.hands.emplace_back(HandRecord{{deal}});
    while (!match->RoundOver()) {
        const Turn turn = player(*match, record);
        hand.actions.insert(hand.actions.end(), turn.actions.begin(), turn.actions.end());
        // A turn without actions would leave the loop where it was, so it counts as a hand without
        // end.
        if (turn.actions.empty() || hand.actions.size() > mostActionsInAHand)
            throw std::runtime_error("a hand does not end");
        match = turn.after;
    }
    hand.summary = match->CreateSummary();
    return match;
}

MatchPtr ReplayHand(const GameRules& rules, MatchRecord& record, const Actions& actions) {
    const auto fault = [&](const char* what) {
        // Hands are numbered from 0, as in the node.
        return DecodeError(QStringLiteral("hand %1 %2").arg(record.hands.size()).arg(what));
    };
    if (actions.empty() || !actions.front().IsText()) throw fault("does not start with a deal");
    const MatchPtr match = MatchAtDeal(rules, record, actions.front());
    // The first action is the deal, which the match already has from its node.
    for (const Action& action : std::span(actions).subspan(1)) {
        // Asked before each action, so that any left over after the end of the hand are an error;
        // the check after the loop finds a hand that stops short.
        if (match->RoundOver()) throw fault("ends before its last action");
        match->UpdateWithAction(action);
    }
    if (!match->RoundOver()) throw fault("does not end at its last action");
    record.hands.push_back({actions, match->CreateSummary()});
    return match;
}

}  // namespace

TableSettings TableSettings::Defaults(const GameRules& rules) {
    return {rules.PackMatchSettings(0, DefaultOf).AsInteger(), RoomSettings().Pack().AsInteger()};
}

// With two finished hands and a deal, the node has summaries under "0" and "1" and a list with the
// deal under "2". Without current actions that last key is absent, as before the first deal.
ValueMap NodeOf(TableSettings settings, std::span<const HandRecord> finished, std::span<const Action> current) {
    ValueMap node{{"g", settings.g}, {"h", settings.h}, {"m", 1}, {"s", ValueList{Value(0)}}};
    for (std::size_t hand = 0; hand < finished.size(); ++hand) node[QString::number(hand)] = finished[hand].summary;
    for (const Action& action : current) node[QString::number(finished.size())].EditList().push_back(action.ToValue());
    return node;
}

MatchRecord PlayMatch(const GameRules& rules, TableSettings settings, Random& random, const Player& player) {
    MatchRecord record{settings};
    MatchPtr match = PlayHand(rules, record, rules.StartFirstRound(NodeOf(settings, {}, {}), random), player);
    while (!match->Over(true)) {
        if (record.hands.size() >= mostHands) throw std::runtime_error("the match does not end");
        match = PlayHand(rules, record, rules.StartRound(*match, random), player);
    }
    record.scores = FinalScores(rules, record, *match);
    return record;
}

MatchRecord PlayRobotMatch(const GameRules& rules, TableSettings settings, Random& random, int diff) {
    // The deals and the robots draw on the same generator, so a change in the order of draws
    // changes the match.
    return PlayMatch(rules, settings, random, [&](const Match& match, const MatchRecord&) {
        return rules.RobotTurn(match, {.diff = diff}, random);
    });
}

MatchRecord ReplayMatch(const GameRules& rules, const MatchRecord& recorded) {
    MatchRecord record{recorded.settings};
    MatchPtr match;
    for (const HandRecord& hand : recorded.hands) {
        // There is no match yet before the first hand. Later, a hand that follows a finished match
        // is an error.
        if (match && match->Over(true)) throw DecodeError("the match ends before its last hand");
        match = ReplayHand(rules, record, hand.actions);
    }
    // Also refuses a record without any hands, which leaves the match null.
    if (!match || !match->Over(true)) throw DecodeError("the match does not end at its last hand");
    record.scores = FinalScores(rules, record, *match);
    return record;
}

}  // namespace tavlo::tools
