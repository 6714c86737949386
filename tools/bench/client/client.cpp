/*
 * Runs the client's benchmarks one after another and prints each figure under a fixed name. The
 * command line sets how often the starts, trips and openings are repeated. MakeClientApplication
 * prepares the headless application and the environment in which QML caches its compiled code.
 * Nothing here catches an exception, so a measure that throws ends the run after the figures
 * already printed.
 */
#include <QCommandLineParser>

#include "bench/client/hand_frames.h"
#include "bench/client/idle_frames.h"
#include "bench/client/lobby_rows.h"
#include "bench/client/start_time.h"
#include "bench/client/table_trips.h"
#include "bench/commands.h"
#include "bench/measures.h"
#include "common/commands.h"
#include "journeys/harness/window/headless.h"

namespace tavlo::tools {

namespace {

constexpr double millisecondsPerSecond = 1e3;
constexpr double p99 = 0.99;

}  // namespace

std::unique_ptr<QCoreApplication> MakeClientApplication(int& argc, char** argv) {
    auto application = MakeHeadlessApplication(argc, argv);
    // As in the game, QML keeps what it has compiled; here in the headless application's own folder.
    qunsetenv("QML_DISABLE_DISK_CACHE");
    qputenv("XDG_CACHE_HOME", qgetenv("XDG_CONFIG_HOME"));
    return application;
}

int BenchClient(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({
        {"starts", "How many starts of the game are timed.", "N", "5"},
        {"trips", "How many trips between the menu and a table may make the game grow.", "N", "50"},
        {"openings", "How many times the lobby is opened.", "N", "5"},
    });
    // Exits the program itself on --help or an unknown option, before anything is measured.
    parser.process(arguments);

    PrintFigure("start_ms", StartMilliseconds(static_cast<int>(IntegerOption(parser, "starts"))));
    PrintFigure("idle_frames", IdleFrames());
    // One series of trips yields the three figures printed next.
    const TripFigures trips = MeasureTrips(static_cast<int>(IntegerOption(parser, "trips")));
    PrintFigure("table_ms", trips.tableMs);
    PrintFigure("rss_mb", trips.rssMb);
    PrintFigure("rss_growth_mb", trips.rssGrowthMb, 1);
    PrintFigure("lobby_ms", LobbyMilliseconds(static_cast<int>(IntegerOption(parser, "openings"))), 1);
    // The frames are in seconds, so a quantile of 0.0042 is printed as 4.2 milliseconds.
    PrintFigure("frame_p99_ms", Quantile(HandFrames(), p99) * millisecondsPerSecond, 2);
    return EXIT_SUCCESS;
}

}  // namespace tavlo::tools
