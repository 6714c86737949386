/*
 * Parses the command line and runs one of three commands: serving a title, making an administrator
 * or creating a tournament. main builds the application object, and Run finds the command by its
 * name and gives it a parser that already knows the options they share. Each command adds its own
 * options before it has the line parsed, and only then reads values. What is wrong with the input
 * is thrown as a StartError, which main prints before it exits with a failure.
 */
#include <sys/resource.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QUrl>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "platform/base/system_clock.h"
#include "server/net/front.h"
#include "server/net/switchboard.h"
#include "server/operator.h"

namespace tavlo::server {
namespace {

// What a service manager takes for a failure to restart after: sysexits' "try again".
constexpr int lostCommitStatus = 75;

// An option given with an empty value counts as missing too.
QString Required(const QCommandLineParser& line, const QString& option) {
    if (line.value(option).isEmpty()) throw StartError("The option --" + option + " is missing");
    return line.value(option);
}

Project ReadTitle(const QString& name) {
    // Tries each title's product name without regard to case, so "whist" finds Whist.
    for (const Project title : {Project::Zamrok, Project::Whist, Project::Hearts, Project::Dominoes}) {
        if (ProjectSelector(title).productName().compare(name, Qt::CaseInsensitive) == 0) return title;
    }
    throw StartError("There is no title " + name + ": choose Zamrok, Whist, Hearts or Dominoes");
}

QUrl ReadEndpoint(const QString& text) {
    const QUrl endpoint("//" + text);
    if (endpoint.host().isEmpty() || endpoint.port() < 0) throw StartError("--listen takes HOST:PORT, not " + text);
    return endpoint;
}

// Raises the soft limit on open files to the hard one, as each connection takes a descriptor.
// Failure is not fatal: the server then runs with the limit it was given.
void AllowAllTheSocketsWeMay() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

// The order of the locals matters, for they are destroyed in reverse: the front goes last, after
// the switchboard, the web and the service that its sessions reach.
int Serve(QCommandLineParser& line) {
    line.addOptions({
        {"title", "Zamrok, Whist, Hearts or Dominoes.", "NAME"},
        {"listen", "Where to listen; port 0 takes a free one.", "HOST:PORT", "127.0.0.1:7410"},
        {"public-url", "Where players' browsers reach this server, for reset links.", "URL"},
        {"sendmail", "The program that takes mail. Without it, mail is left in the outbox.", "PROGRAM"},
        {"pictures", "The folder that is served as /resources.", "DIR",
         qApp->applicationDirPath() + "/../share/tavlo/resources"},
    });
    line.process(*qApp);
    Options options{.title = ReadTitle(Required(line, "title")), .dataDir = Required(line, "data")};
    const QUrl endpoint = ReadEndpoint(line.value("listen"));
    AllowAllTheSocketsWeMay();
    // A write to a pipe or socket whose other end has gone then returns an error instead of ending
    // the process.
    std::signal(SIGPIPE, SIG_IGN);

    // The port comes first: a server that cannot have it must not touch the data.
    Front front(endpoint.host(), endpoint.port());
    // Asks the front for its address because only the bound socket knows the port that was taken
    // when --listen gave 0.
    options.publicUrl = line.isSet("public-url") ? line.value("public-url") : "http://" + front.Address();
    options.sendmail = line.value("sendmail");

    SystemClock clock;
    ThreadWorker worker;
    Service service(clock, worker, options);
    // Whatever the server still holds may contradict the disk, and the log that the next start recovers from is the
    // disk's word: so it stops at once, as a crash would, and tells nobody anything more.
    service.OnLostCommit([](const char* why) {
        std::cerr << "tavlo-server: a commit failed, and the disk may hold it or not (" << why
                  << "); stopping, to recover from the database's log at the next start" << std::endl;
        // Runs no destructors or exit handlers, so no object gets to write or send anything on its
        // way out.
        std::_Exit(lostCommitStatus);
    });
    Web web(service, line.value("pictures"));
    Switchboard switchboard(service, web);

    // The port is already listening, so a client that connects on reading this line waits in the
    // system's queue until the front starts. The flush matters when the output is a pipe.
    std::cout << "listening on ws://" << front.Address().toStdString() << std::endl;
    // The signal arrives on the network's thread, so quitting is queued for the application's own.
    front.Start(switchboard, [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); });
    const int status = QCoreApplication::exec();
    // The network's thread must have ended before Clear, which empties the task list without
    // taking its lock.
    front.Stop();
    switchboard.Clear();
    return status;
}

int Admin(QCommandLineParser& line) {
    line.addPositionalArgument("USER_ID", "The player who becomes an administrator.");
    line.process(*qApp);
    // The command's own name is the first positional argument: "admin abc" gives two, and the last
    // is the user's id.
    if (line.positionalArguments().size() != 2) throw StartError("admin takes one USER_ID");
    MakeAdministrator(Required(line, "data"), line.positionalArguments().last());
    return EXIT_SUCCESS;
}

// One table drives both the declaring and the reading of the numeric options, so a new one needs
// only a row here and a field in TournamentPlan.
int Tournament(QCommandLineParser& line) {
    struct Number {
        const char* option;
        const char* meaning;
        int TournamentPlan::*field;
    };
    static constexpr Number numbers[] = {
        {"places", "How many players: 4, 8, 16 and so on.", &TournamentPlan::places},
        {"fee", "Coins that registering costs.", &TournamentPlan::fee},
        {"min-rank", "The lowest rank admitted, from 0 (D) to 7.", &TournamentPlan::minRank},
        {"coins", "Coins for each of the two winners.", &TournamentPlan::coins},
        {"stars", "Stars for each of the two winners.", &TournamentPlan::stars},
        {"opens-in", "Minutes until registration opens.", &TournamentPlan::opensIn},
        {"registration", "Minutes that registration stays open.", &TournamentPlan::registration},
        {"round", "Minutes that each round lasts.", &TournamentPlan::round},
    };
    TournamentPlan plan;
    line.addOption({"name", "What the players see.", "TEXT"});
    // The defaults come from a fresh plan, so an option left out reads back as the value that the
    // field already had.
    for (const auto& [option, meaning, field] : numbers)
        line.addOption({option, meaning, "N", QString::number(plan.*field)});
    line.process(*qApp);

    plan.name = Required(line, "name");
    for (const auto& [option, meaning, field] : numbers) {
        bool isNumber = false;
        // Text such as "ten" leaves isNumber false, and the throw comes before anything is stored.
        // Only the form is checked here, not the range.
        plan.*field = line.value(option).toInt(&isNumber);
        if (!isNumber) throw StartError(QString("--%1 takes a whole number").arg(option));
    }
    std::cout << CreateTournament(Required(line, "data"), plan).toStdString() << '\n';
    return EXIT_SUCCESS;
}

// `run` gets the parser before the line is processed, so that it can still add options of its own.
struct Command {
    const char* name;
    const char* summary;
    int (*run)(QCommandLineParser&);
};

constexpr Command commands[] = {
    {"serve", "Runs the back end of one title.", Serve},
    {"admin", "Makes a player an administrator, also while the server runs.", Admin},
    {"tournament", "Creates a tournament and prints its id, also while the server runs.", Tournament},
};

// An empty or unknown name falls through to the usage text. That goes to the error stream with a
// failing status, unless help was asked for.
int Run(const QString& name) {
    for (const Command& command : commands) {
        if (name != command.name) continue;
        QCommandLineParser line;
        line.addHelpOption();
        line.addPositionalArgument(command.name, command.summary);
        line.addOption({"data", "The folder that holds the title's data.", "DIR"});
        return command.run(line);
    }
    const bool askedForHelp = name == "--help" || name == "-h";
    std::ostream& out = askedForHelp ? std::cout : std::cerr;
    out << "Usage: tavlo-server COMMAND [--help]\n";
    for (const Command& command : commands) out << "  " << command.name << "  " << command.summary << '\n';
    return askedForHelp ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace tavlo::server

int main(int argc, char** argv) {
    // Must exist before Run, as both the argument list and the parser's process() depend on it.
    const QCoreApplication application(argc, argv);
    try {
        return tavlo::server::Run(QCoreApplication::arguments().value(1));
    } catch (const std::exception& error) {
        std::cerr << "tavlo-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
