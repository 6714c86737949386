/*
 * Plays one online match for each seed in a range, prints a line for each that fails, then the
 * totals. A match fails by a thrown exception or by a warning logged while it ran. Either becomes
 * the text of a verdict, and an empty verdict means a pass. The warning arrives through a global,
 * so matches run one after another.
 */
#include <QCommandLineParser>
#include <QRegularExpression>

#include "common/commands.h"
#include "common/games.h"
#include "sim/commands.h"
#include "sim/online/fault_run.h"

namespace tavlo::tools {
namespace {

// Qt's message handler is a bare function, so this is the only way to reach it.
QString firstWarning;

void NoteWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) {
        PrintLine(message.toUtf8());
    } else if (firstWarning.isEmpty()) {
        // The prefix keeps this from being empty even for a blank message, so that such a warning
        // still fails the match.
        firstWarning = "warning: " + message;
    }
}

// What went wrong, if anything; and which cases the match made, where nothing did.
QString Verdict(Project game, std::uint64_t seed, Reached& reached) {
    // A warning left from the seed before would otherwise fail this one.
    firstWarning.clear();
    try {
        reached = FaultRun(game, seed).Play();
    } catch (const std::exception& error) {
        return error.what();
    }
    return firstWarning;
}

}  // namespace

int RunOnline(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({
        {"seeds", "The first and the last seed. Each is one match, and repeats exactly.", "A-B", "1-4"},
        {"game", "zamrok, whist, hearts or dominoes. Without it the seeds take turns.", "NAME"},
    });
    parser.process(arguments);
    // Nine digits at most keep both ends within an int, and ++seed below cannot overflow.
    const QRegularExpressionMatch range = QRegularExpression(R"(\A(\d{1,9})-(\d{1,9})\z)").match(parser.value("seeds"));
    const int first = range.captured(1).toInt();
    const int last = range.captured(2).toInt();
    if (!range.hasMatch() || last < first) throw std::invalid_argument("--seeds takes A-B");

    qInstallMessageHandler(NoteWarning);
    int failures = 0;
    // Of the matches that passed, those that made each case.
    std::map<QString, int> made{
        {"closed_tables", 0}, {"seats_taken_over", 0}, {"across_years_end", 0}, {"profiles_put_off", 0}};
    for (int seed = first; seed <= last; ++seed) {
        // The seed alone picks the game, not its place in the range: seed 7 plays the same one in
        // 7-7 as in 1-9.
        const Project game = parser.isSet("game") ? GameOf(parser.value("game")) : allGames[seed % allGames.size()];
        Reached reached;
        const QString verdict = Verdict(game, seed, reached);
        if (verdict.isEmpty()) {
            made["closed_tables"] += reached.closed;
            made["seats_taken_over"] += reached.takenOver;
            made["across_years_end"] += reached.acrossYears;
            made["profiles_put_off"] += reached.putOff;
            continue;
        }
        ++failures;
        // The word and the verdict go in by one call, so a "%1" within the verdict is not taken
        // for a placeholder.
        PrintLine(QString("seed %1 %2: %3").arg(seed).arg(GameWord(game), verdict).toUtf8());
    }
    for (const auto& [name, matches] : made) PrintLine(QString("%1 %2").arg(name).arg(matches).toUtf8());
    PrintLine(QString("seeds %1 failures %2").arg(last - first + 1).arg(failures).toUtf8());
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace tavlo::tools
