/*
 * Measures how quickly a game server passes moves on to players at many tables, then prints the
 * same figures for a bare relay as a yardstick. Each process under test is started as a child,
 * which prints the port that it listens on. A load then seats its tables and plays moves at a
 * fixed rate, while the tables add their delays to one shared tally. Sockets make progress only
 * while they are run, so each wait of the load is a loop around Step. The relay is this same
 * program, started again with a hidden option.
 */
#include <sys/resource.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <numeric>

#include "bench/commands.h"
#include "bench/measures.h"
#include "bench/server/flood.h"
#include "bench/server/sockets.h"
#include "bench/server/tables.h"
#include "common/commands.h"

namespace tavlo::tools {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t tablesSeatedAtOnce = 50;
constexpr Duration moveInterval = 1s;
constexpr Duration pingInterval = 3s;
constexpr Duration timeToSitDown = 120s;
constexpr Duration timeForStragglers = 5s;
constexpr Duration step = 250us;

// A child process that says where it listens.
class Host {
public:
    Host(const QString& program, const QStringList& arguments) {
        // The child's errors go straight to this program's standard error, while its standard
        // output stays readable here for the port.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, arguments);
        // No event loop runs here: waitForReadyRead itself pumps the process, and gives false if
        // the child ends or stays silent for 30 seconds.
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead()) throw std::runtime_error(program.toStdString() + " did not start");
        }
        port = process.readLine().trimmed().split(':').last().toUShort();
    }

    ~Host() {
        process.kill();
        process.waitForFinished();
    }

    // VmHWM is the kernel's high-water mark of resident memory. It covers the child's whole life
    // so far, so a second report on the same server cannot show less than the first.
    double PeakMegabytes() const {
        try {
            return MemoryMegabytes(QString::number(process.processId()), "VmHWM");
        } catch (const std::runtime_error&) {
            throw std::runtime_error("The server did not survive the load");
        }
    }

    quint16 port = 0;

private:
    QProcess process;
};

// Moves and pings go round the tables evenly, as those of real players would on average.
class Load {
public:
    using Seating = std::unique_ptr<LoadTable> (*)(Sockets&, quint16 port, int number, Tally&);

    Load(Seating seating, quint16 port, std::size_t tableCount) : tableCount(tableCount) {
        stopwatch.start();
        // Seating goes through a window: with 30 tables seated, up to 80 may exist. `seated`
        // passes over an unbroken run only, so one slow table holds back the making of new ones.
        for (std::size_t seated = 0; seated < tableCount; Step()) {
            if (Elapsed() > timeToSitDown) throw std::runtime_error("The players could not all sit down");
            while (tables.size() < std::min(tableCount, seated + tablesSeatedAtOnce)) {
                tables.push_back(seating(sockets, port, static_cast<int>(tables.size()), tally));
            }
            while (seated < tables.size() && tables[seated]->IsSeated()) ++seated;
        }
        for (const auto& table : tables) table->WatchLobby();
        while (!std::ranges::all_of(tables, &LoadTable::IsWatching)) {
            // The clock still runs from the start of the seating, so both phases together must fit
            // into the 120 seconds.
            if (Elapsed() > timeToSitDown) throw std::runtime_error("The lobby could not be watched");
            Step();
        }
    }

    // May be called again for the same seated tables, whose matches then go on. The tally is
    // emptied in place because the tables hold a reference to it.
    Tally Play(std::size_t seconds) {
        tally = {};
        const Duration start = Elapsed();
        const std::size_t moves = seconds * tableCount;
        for (std::size_t made = 0; made < moves; Step()) {
            // Moves follow the clock and do not wait for earlier ones to arrive. With 250 tables,
            // 25 are due after 0.1 s; after a slow step the inner loop catches up in a burst.
            const std::size_t due = std::min(moves, TurnsIn(Elapsed() - start, moveInterval));
            while (made < due) tables[made++ % tableCount]->Move();
        }
        // The wait ends early once every seat has had every move. What is still missing after it
        // counts as lost.
        const Duration end = Elapsed() + timeForStragglers;
        while (std::ssize(tally.delays) < tally.expected && Elapsed() < end) Step();
        return tally;
    }

private:
    Duration Elapsed() const {
        return std::chrono::duration_cast<Duration>(std::chrono::nanoseconds(stopwatch.nsecsElapsed()));
    }
    // Multiplies before it divides, so that part of a round counts too: 250 tables and half of a
    // one-second round give 125 turns.
    std::size_t TurnsIn(Duration span, Duration round) const { return span * tableCount / round; }

    void Step() {
        for (const std::size_t due = TurnsIn(Elapsed(), pingInterval); pinged < due; ++pinged) {
            // While tables are still being seated, a turn may fall to one that is not made yet. It
            // is skipped but counted, which keeps the round even.
            if (pinged % tableCount < tables.size()) tables[pinged % tableCount]->KeepAlive();
        }
        sockets.RunFor(step);
    }

    std::size_t tableCount;
    // Members are destroyed in reverse order, so the tables go before the sockets and the tally
    // that they use. Nothing runs the loop after that, so no frame reaches a table that is gone.
    Sockets sockets;
    Tally tally;
    std::vector<std::unique_ptr<LoadTable>> tables;
    QElapsedTimer stopwatch;
    std::size_t pinged = 0;
};

// Takes the tally by value, since it sorts the delays.
void Report(const QString& prefix, Tally tally, const Host& host) {
    if (tally.delays.empty()) throw std::runtime_error("No move arrived");
    std::ranges::sort(tally.delays);
    const auto arrivals = std::ssize(tally.delays);
    const auto milliseconds = [&](int percentile) {
        // Of 5000 sorted delays, the 99th percentile is the one at index 4950. Any percentile
        // below 100 stays inside the list.
        return ToSeconds(tally.delays[arrivals * percentile / 100]) * 1000;
    };
    // Counted by seat: a move that reaches three of its four players adds one.
    PrintFigure(prefix + "lost", static_cast<double>(tally.expected - arrivals));
    const Duration total = std::accumulate(tally.delays.begin(), tally.delays.end(), Duration{});
    PrintFigure(prefix + "mean_ms", ToSeconds(total / arrivals) * 1000, 2);
    PrintFigure(prefix + "p50_ms", milliseconds(50), 2);
    PrintFigure(prefix + "p99_ms", milliseconds(99), 2);
    PrintFigure(prefix + "rss_mb", host.PeakMegabytes());
    PrintFigure(prefix + "bytes_per_move", static_cast<double>(tally.bytes) / static_cast<double>(arrivals));
}

// Each table takes five sockets, so 1000 players need 1250, more than the usual soft limit of
// 1024. A process may raise its soft limit up to the hard one, and children started afterwards
// inherit it.
void RaiseTheLimitOnSockets() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace

int BenchServer(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"players", "How many play, four to a table.", "N", "1000"});
    parser.addOption({"seconds", "For how long each table makes a move a second.", "N", "5"});
    QCommandLineOption relay("relay");
    relay.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(relay);
    parser.process(arguments);
    RaiseTheLimitOnSockets();
    if (parser.isSet(relay)) {
        RunRelay();
        return EXIT_SUCCESS;
    }

    // Whole tables only: 1003 players make 250 tables, and the figure printed below is then 1000.
    const qint64 tables = IntegerOption(parser, "players") / seatCount;
    const qint64 seconds = IntegerOption(parser, "seconds");
    if (tables < 1 || seconds < 1) throw std::invalid_argument("It takes at least four players and one second");
    const auto measure = [&](const QString& prefix, const Host& host, Load::Seating seating) {
        Load load(seating, host.port, tables);
        Report(prefix, load.Play(seconds), host);
    };

    PrintFigure("players", static_cast<double>(tables * seatCount));
    PrintFigure("lobby_listeners", static_cast<double>(tables));
    // Outlives the server in the inner block, so the server has ended before its data is removed,
    // and also before the relay is measured.
    const QTemporaryDir data;
    {
        const Host server(QCoreApplication::applicationDirPath() + "/tavlo-server",
                          {"serve", "--title", "Zamrok", "--data", data.path(), "--listen", "127.0.0.1:0"});
        Flood flood(server.port);
        flood.MeasureWorst();
        Load load(SeatAtServer, server.port, tables);
        Report({}, load.Play(seconds), server);
        // The same tables again, with one connection beside them that costs the server all that it may.
        flood.Start();
        Report("flooded_", load.Play(seconds), server);
        flood.Stop();
    }
    // The temporary host lives until the call returns, so the relay is still running when Report
    // asks for its memory.
    measure("relay_", Host(QCoreApplication::applicationFilePath(), {"server", "--relay"}), SeatAtRelay);
    return EXIT_SUCCESS;
}

}  // namespace tavlo::tools
