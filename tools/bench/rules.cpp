#include <QCommandLineParser>

#include "bench/commands.h"
#include "bench/measures.h"
#include "common/commands.h"
#include "common/games.h"
#include "common/match_record.h"
#include "games/titles/titles.h"
#include "platform/base/random.h"

namespace tavlo::tools {

namespace {

constexpr std::uint64_t seed = 1;
constexpr int hardestDiff = 2;
constexpr std::size_t robotTurnsSampled = 5'000;
constexpr double secondsPerFigure = 0.3;
constexpr double microsecondsPerSecond = 1e6;
constexpr double p99 = 0.99;

struct RecordedHand {
    MatchPtr dealt;
    Actions moves;
    Value finalNode;
};

struct Sample {
    std::vector<RecordedHand> hands;
    std::vector<double> robotSeconds;
};

void AddHands(const GameRules& rules, const MatchRecord& record, Sample& sample) {
    for (std::size_t hand = 0; hand < record.hands.size(); ++hand) {
        const auto earlier = std::span(record.hands).first(hand);
        const std::span<const Action> actions = record.hands[hand].actions;
        sample.hands.push_back({rules.CreateMatch(NodeOf(record.settings, earlier, actions.first(1))),
                                Actions(actions.begin() + 1, actions.end()),
                                NodeOf(record.settings, earlier, actions)});
    }
}

Sample PlaySample(const GameRules& rules) {
    Random random(seed);
    Sample sample;
    const Player timedRobot = [&](const Match& match, const MatchRecord&) {
        const double start = ProcessorSeconds();
        Turn turn = rules.RobotTurn(match, {.diff = hardestDiff}, random);
        sample.robotSeconds.push_back(ProcessorSeconds() - start);
        return turn;
    };
    TableSettings settings = TableSettings::Defaults(rules);
    settings.g = rules.FourSeatSettings().AsInteger();
    while (sample.robotSeconds.size() < robotTurnsSampled)
        AddHands(rules, PlayMatch(rules, settings, random, timedRobot), sample);
    return sample;
}

double ActionsPerSecond(const GameRules& rules, const Sample& sample) {
    double seconds = 0;
    double applied = 0;
    while (seconds < secondsPerFigure) {
        seconds += ProcessorSecondsOf([&] {
            for (const RecordedHand& hand : sample.hands) {
                const MatchPtr match = hand.dealt->Clone();
                for (const Action& move : hand.moves) {
                    // The verdict is only timed: robots make a few moves that a human may not.
                    rules.IsLegal(*match, move);
                    match->UpdateWithAction(move);
                }
                applied += static_cast<double>(hand.moves.size());
            }
        });
    }
    return applied / seconds;
}

double RebuildSeconds(const GameRules& rules, const Sample& sample) {
    constexpr int rebuilds = 2'000;
    const auto longest =
        std::ranges::max_element(sample.hands, {}, [](const RecordedHand& hand) { return hand.moves.size(); });
    const double seconds = ProcessorSecondsOf([&] {
        for (int i = 0; i < rebuilds; ++i) rules.CreateMatch(longest->finalNode);
    });
    return seconds / rebuilds;
}

void BenchGame(Project game) {
    const GameRules& rules = RulesOf(game);
    const Sample sample = PlaySample(rules);
    const QString word = GameWord(game);
    PrintFigure(word + ".actions_per_s", ActionsPerSecond(rules, sample));
    PrintFigure(word + ".rebuild_us", RebuildSeconds(rules, sample) * microsecondsPerSecond, 1);
    PrintFigure(word + ".robot_p99_us", Quantile(sample.robotSeconds, p99) * microsecondsPerSecond, 1);
}

}  // namespace

int BenchRules(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"game", "Only this one of zamrok, whist, hearts and dominoes.", "NAME"});
    parser.process(arguments);

    if (parser.isSet("game")) {
        BenchGame(GameOf(parser.value("game")));
    } else {
        for (const Project game : allGames) BenchGame(game);
    }
    return EXIT_SUCCESS;
}

}  // namespace tavlo::tools
