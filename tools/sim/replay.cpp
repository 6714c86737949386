/*
 * Reads matches from standard input, one JSON line each, replays them by the chosen game's rules
 * and prints the results in the same order.
 */
#include <QCommandLineParser>
#include <QJsonDocument>
#include <QJsonObject>

#include <iostream>

#include "common/commands.h"
#include "common/games.h"
#include "common/match_json.h"
#include "games/titles/titles.h"
#include "sim/commands.h"

namespace tavlo::tools {

namespace {

QByteArray ReplayLine(Project game, const QByteArray& line) {
    try {
        return ToJsonLine(GameWord(game), ReplayMatch(RulesOf(game), FromJsonLine(line)));
    } catch (const std::exception& error) {
        // Caught for each line, so a bad one yields an error object in its place and the lines
        // after it are still replayed.
        return QJsonDocument(QJsonObject{{"error", error.what()}}).toJson(QJsonDocument::Compact);
    }
}

}  // namespace

int RunReplay(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"game", "zamrok, whist, hearts or dominoes.", "NAME"});
    parser.process(arguments);

    const Project game = GameOf(parser.value("game"));
    for (std::string text; std::getline(std::cin, text);) {
        const QByteArray line = QByteArray::fromStdString(text).trimmed();
        // Blank lines give no output, so they shift the numbering of results against the input.
        if (!line.isEmpty()) PrintLine(ReplayLine(game, line));
    }
    return EXIT_SUCCESS;
}

}  // namespace tavlo::tools
