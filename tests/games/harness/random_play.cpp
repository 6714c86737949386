/*
 * Plays whole robot matches and checks each turn as it is made. PlayMatch calls Referee::Play for
 * a turn; the referee rebuilds the match from its node, asks the rules for a move, replays it on a
 * clone and compares the states as text. CheckResult then stores, replays and rebuilds the
 * finished record. The checks draw from the same generator as the game, so a change to their odds
 * or order also changes the matches that a seed gives.
 */
#include "games/harness/random_play.h"

#include <gtest/gtest.h>

#include "common/match_json.h"
#include "core/room_settings.h"
#include "games/harness/mutation.h"
#include "platform/base/random.h"
#include "platform/base/utility.h"
#include "support/printers.h"

namespace tavlo::harness {

namespace {

// These constants are odds: OneIn is true once in so many calls on average. The last one is a
// plain count.
constexpr int turnsPerSubstitute = 12;
constexpr int turnsPerEmptySeat = 6;  // online, a seat that nobody holds is played at the lowest level
constexpr int turnsPerMutatedNode = 8;
constexpr int mutationsPerNode = 6;

// Keeps references to the trial, its rules and the generator, so these must outlive it.
class Referee {
public:
    Referee(const Trial& trial, Random& random) : trial(trial), rules(trial.rules), random(random) {}

    Turn Play(const Match& match, const tools::MatchRecord& soFar) {
        const QString before = Describe(match);
        // The hands before the last go in as finished ones, and the last as its actions so far.
        // The record must therefore hold at least one hand.
        const Value node = tools::NodeOf(soFar.settings, std::span(soFar.hands).first(soFar.hands.size() - 1),
                                         soFar.hands.back().actions);
        EXPECT_EQ(Describe(*rules.CreateMatch(node)), before) << "rebuilt from " << node;
        if (OneIn(turnsPerMutatedNode)) SurviveMutations(node);

        // Members of a braced list are evaluated in order, so the two draws keep their sequence
        // for a seed.
        const RobotRequest request{.diff = trial.diff,
                                   .diffOverride = OneIn(turnsPerEmptySeat) ? 0 : -1,
                                   .penalty = OneIn(turnsPerSubstitute)};
        Turn turn = rules.RobotTurn(match, request, random);
        // The turn carries its own resulting state, and applying its actions one by one must lead
        // to the same.
        EXPECT_EQ(Describe(*Judge(match, turn.actions)), Describe(*turn.after));
        EXPECT_EQ(Describe(match), before) << "a clone shares its state";
        // A seat may be flagged only when a substitute was asked for, and then it must be the seat
        // that was on turn, not one that a forced action reached.
        if (turn.inactive.IsValid()) {
            EXPECT_TRUE(request.penalty && turn.inactive == match.turn) << "the wrong seat is flagged inactive";
        }
        // A failed expectation does not stop a test by itself, so without the exception the match
        // would go on from a faulty state and bury the first message.
        if (testing::Test::HasFailure())
            throw std::runtime_error("stopped at the first fault, in " + before.toStdString());
        return turn;
    }

    void CheckResult(const tools::MatchRecord& record) const {
        // The record passes through its JSON form first, so this covers the storage as well as the
        // replay.
        const tools::MatchRecord stored = tools::FromJsonLine(tools::ToJsonLine({}, record));
        EXPECT_TRUE(tools::ReplayMatch(rules, stored) == record) << "the replay differs";

        // The last hand is given by its actions instead of its summary, which lets its scoring be
        // compared with the recorded scores.
        const MatchPtr last = rules.CreateMatch(tools::NodeOf(
            record.settings, std::span(record.hands).first(record.hands.size() - 1), record.hands.back().actions));
        EXPECT_TRUE(last->RoundOver());
        EXPECT_EQ(last->scores, record.scores) << "a finished hand counts the same as its summary";
        EXPECT_TRUE(std::ranges::any_of(allSeats, [&](Seat seat) { return rules.HasWon(seat, *last); }));
    }

private:
    bool OneIn(int odds) { return random.Range(0, odds) == 0; }

    QString Describe(const Match& match) const {
        // States are compared by this text alone, so a field missing from it and from the game's
        // own description can differ unnoticed.
        return QStringLiteral("%1 first %2, start %3, scores %4, over %5; %6")
            .arg(match.ToString())
            .arg(match.firstTurn.Index())
            .arg(match.turnStart)
            .arg(Join(",", match.scores))
            .arg(match.RoundOver())
            .arg(trial.describe ? trial.describe(match) : QString());
    }

    MatchPtr Judge(const Match& match, const Actions& turn) const {
        // Working on a clone keeps the original intact for the comparison that Play makes
        // afterwards.
        const MatchPtr state = match.Clone();
        for (std::size_t index = 0; index < turn.size(); ++index) {
            EXPECT_FALSE(state->RoundOver()) << "a turn goes on after the hand's end";
            EXPECT_FALSE(state->Excluded(state->turn));
            // The excuse sees the whole turn and the state before this action, so a game can
            // justify a step by what comes before or after it.
            EXPECT_TRUE(rules.IsLegal(*state, turn[index]) || (trial.excuse && trial.excuse(*state, turn, index)))
                << "illegal action " << turn[index].ToValue() << " in " << Describe(*state).toStdString();
            state->UpdateWithAction(turn[index]);
        }
        return state;
    }

    // Any exception is a sound answer. What this looks for is a crash, a hang or a sanitizer's report.
    void SurviveMutations(const Value& node) {
        for (int i = 0; i < mutationsPerNode; ++i) {
            try {
                // Mutate gets a copy, so each of the six attempts starts from the intact node and
                // the damage does not add up.
                Exercise(*rules.CreateMatch(Mutate(node.AsMap(), random)));
            } catch (const std::exception&) {
            }
        }
    }

    // What a table asks of whatever match it has decoded.
    void Exercise(const Match& match) {
        // The results are thrown away: for a damaged match there is no right answer to compare
        // with.
        match.ToString();
        match.ActualTurn();
        match.Over(false);
        rules.GetRealTurn(match);
        rules.IsSaimah(match);
        for (const Seat seat : allSeats) rules.GetReceivedPoints(seat, 0, match);
        // A robot is asked for a move only while the hand is running; a finished one goes straight
        // to the steps that follow a hand.
        if (match.RoundOver()) return ExerciseEnd(match);
        const Turn turn = rules.RobotTurn(match, {.diff = trial.diff, .penalty = OneIn(2)}, random);
        for (const Action& action : turn.actions) rules.IsLegal(match, action);
        if (turn.after->RoundOver()) ExerciseEnd(*turn.after);
    }

    void ExerciseEnd(const Match& next) {
        next.CreateSummary();
        next.Over(true);
        rules.StartRound(next, random);
    }

    const Trial& trial;
    const GameRules& rules;
    Random& random;
};

}  // namespace

tools::TableSettings SettingsWith(const GameRules& rules, std::map<QString, int> changes, int mode) {
    // Names are struck off as the two packers ask for them, so whatever remains is unknown to
    // both. The check must wait until both have run, or valid room settings would be refused.
    std::map<QString, int> unused = changes;
    const auto valueOf = [&](const PackedSetting& setting) {
        unused.erase(setting.name);
        return changes.contains(setting.name) ? changes.at(setting.name) : setting.defaultValue;
    };
    const tools::TableSettings settings{rules.PackMatchSettings(mode, valueOf).AsInteger(),
                                        PackSettings(roomSettingNames(), valueOf).AsInteger()};
    if (!unused.empty()) throw std::invalid_argument("no setting " + unused.begin()->first.toStdString());
    return settings;
}

void ExpectSoundPlay(const Trial& trial) {
    // One generator serves all matches of a trial, so to repeat the third match the first two must
    // be played as well.
    Random random(trial.seed);
    Referee referee(trial, random);
    for (int match = 0; match < trial.matches; ++match) {
        SCOPED_TRACE(testing::Message() << "g " << trial.settings.g << ", h " << trial.settings.h << ", diff "
                                        << trial.diff << ", seed " << trial.seed << ", match " << match);
        // Binding the referee's address lets PlayMatch call the same object that checks the
        // result.
        referee.CheckResult(
            tools::PlayMatch(trial.rules, trial.settings, random, std::bind_front(&Referee::Play, &referee)));
    }
}

}  // namespace tavlo::harness
