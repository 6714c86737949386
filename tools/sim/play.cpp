/*
 * Plays matches between robots and prints each as one line of JSON. The options settle the game,
 * its settings and the seed before the first match, and all matches then draw on one random
 * generator.
 */
#include <QCommandLineParser>

#include "common/commands.h"
#include "common/games.h"
#include "common/match_json.h"
#include "games/titles/titles.h"
#include "platform/base/random.h"
#include "sim/commands.h"

namespace tavlo::tools {

int RunPlay(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOptions({
        {"help", "Shows this help."},
        {"game", "zamrok, whist, hearts or dominoes.", "NAME"},
        {"matches", "How many matches to play.", "N", "1"},
        {"seed", "The same seed gives the same output.", "S", "0"},
        {"g", "The packed match settings, if not the defaults.", "INT"},
        {"h", "The packed room settings, if not the defaults.", "INT"},
        {"diff", "The robots' level: 0, 1 or 2.", "LEVEL", "0"},
    });
    parser.process(arguments);
    // Qt's own help option would take "h" for itself.
    if (parser.isSet("help")) parser.showHelp();

    const Project game = GameOf(parser.value("game"));
    const GameRules& rules = RulesOf(game);
    // The defaults depend on the game's rules, so the game comes first; "g" and "h" each replace
    // their own value only when given.
    TableSettings settings = TableSettings::Defaults(rules);
    if (parser.isSet("g")) settings.g = IntegerOption(parser, "g");
    if (parser.isSet("h")) settings.h = IntegerOption(parser, "h");
    const auto diff = static_cast<int>(IntegerOption(parser, "diff"));
    // Made once, outside the loop: seeded anew for each match, it would repeat the first one.
    Random random(static_cast<std::uint64_t>(IntegerOption(parser, "seed")));

    // A count of zero or less prints nothing and still succeeds.
    for (qint64 left = IntegerOption(parser, "matches"); left > 0; --left)
        PrintLine(ToJsonLine(GameWord(game), PlayRobotMatch(rules, settings, random, diff)));
    return EXIT_SUCCESS;
}

}  // namespace tavlo::tools
