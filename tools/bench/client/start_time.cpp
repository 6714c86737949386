/*
 * Times the game's start as a separate process, from its launch to the line on standard error that
 * says the menu is ready. StartMilliseconds prepares a temporary home and an environment without a
 * screen, shared by the starts, and returns the median of the timed ones.
 */
#include "bench/client/start_time.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <vector>

#include "bench/measures.h"

namespace tavlo::tools {
namespace {

constexpr int patienceMs = 60'000;
constexpr double millisecondsPerSecond = 1e3;

double StartOnce(const QProcessEnvironment& environment) {
    QProcess game;
    game.setProcessEnvironment(environment);
    game.setStandardOutputFile(QProcess::nullDevice());
    game.setReadChannel(QProcess::StandardError);
    const double started = WallSeconds();
    game.start(QCoreApplication::applicationDirPath() + "/tavlo", {"--title", "Zamrok", "--profile", "bench"});
    double ready = 0;
    while (ready == 0) {
        // Lines already buffered are read first, as waiting would look for new data. The wait also
        // fails when the process ends, and its minute begins again with each arrival.
        if (!game.canReadLine() && !game.waitForReadyRead(patienceMs))
            throw std::runtime_error("The game never said that its menu was ready");
        while (game.canReadLine()) {
            if (game.readLine() == "menu ready\n") ready = WallSeconds();
        }
    }
    game.terminate();
    // The process is asked to close first and killed after a minute, so that starts sharing the
    // profile do not overlap.
    if (!game.waitForFinished(patienceMs)) game.kill();
    return (ready - started) * millisecondsPerSecond;
}

}  // namespace

double StartMilliseconds(int starts) {
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(folder, home.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_QUICK_BACKEND", "software");
    environment.insert("TAVLO_READY_SIGN", "1");

    // This time is thrown away: the home is still empty, and the timed starts should find what a
    // first one leaves there.
    StartOnce(environment);
    std::vector<double> times;
    for (int start = 0; start < starts; ++start) times.push_back(StartOnce(environment));
    return Quantile(times, 0.5);
}

}  // namespace tavlo::tools
