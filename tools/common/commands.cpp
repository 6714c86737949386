/*
 * Runs the subcommand that the first argument names, and turns what it throws into a message and a
 * failing exit code. The helpers below it read whole numbers from options and print results in
 * lines that another program can read.
 */
#include "common/commands.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

namespace tavlo::tools {

namespace {

constexpr int usageExitCode = 2;

void PrintUsage(std::ostream& out, std::span<const Command> commands) {
    out << "Usage: " << qPrintable(QCoreApplication::applicationName()) << " COMMAND [--help]\n";
    for (const Command& command : commands) out << "  " << command.name << '\t' << command.summary << '\n';
}

}  // namespace

int RunTool(int argc, char** argv, std::span<const Command> commands) {
    const QString name = argc > 1 ? argv[1] : "";
    const auto command = std::ranges::find_if(commands, [&](const Command& known) { return name == known.name; });
    // The command is looked up first because it may choose the kind of application, which in turn
    // must exist before its arguments are read.
    const auto application = command != commands.end() && command->makeApplication
                                 ? command->makeApplication(argc, argv)
                                 : std::make_unique<QCoreApplication>(argc, argv);
    if (command == commands.end()) {
        // Help that was asked for is a success on standard output. A missing or unknown command
        // prints the same text as an error.
        const bool asked = name == "--help";
        PrintUsage(asked ? std::cout : std::cerr, commands);
        return asked ? EXIT_SUCCESS : usageExitCode;
    }
    QStringList arguments = QCoreApplication::arguments();
    // Turns "tool server --seconds 5" into "tool --seconds 5"; a QCommandLineParser expects the
    // program's name in front.
    arguments.removeAt(1);
    try {
        return command->run(arguments);
    } catch (const std::exception& error) {
        std::cerr << command->name << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

qint64 IntegerOption(const QCommandLineParser& parser, const QString& name) {
    bool parsed = false;
    const qint64 value = parser.value(name).toLongLong(&parsed);
    // Refuses "5s", "1.5" and an empty value. Negative numbers pass, so the range is the caller's
    // to check.
    if (!parsed) throw std::invalid_argument("--" + name.toStdString() + " needs a whole number");
    return value;
}

void PrintLine(const QByteArray& line) {
    // The flush lets a reader at the other end of a pipe have the line at once, and brings out a
    // failed write here.
    if (!(std::cout << line.toStdString() << std::endl)) throw std::runtime_error("the output cannot be written");
}

void PrintFigure(const QString& key, double value, int decimals) {
    PrintLine(key.toUtf8() + ' ' + QByteArray::number(value, 'f', decimals));
}

}  // namespace tavlo::tools
