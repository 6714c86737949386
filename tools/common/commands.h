#pragma once

#include <QStringList>

#include <memory>
#include <span>

class QCommandLineParser;
class QCoreApplication;

namespace tavlo::tools {

// One subcommand of a tool. `run` gets the command line without the subcommand's name, ready for a
// QCommandLineParser, and returns the exit code. What it throws is printed and fails the tool.
struct Command {
    const char* name;
    const char* summary;
    int (*run)(const QStringList& arguments);
    // For a command that needs more than a QCoreApplication.
    std::unique_ptr<QCoreApplication> (*makeApplication)(int& argc, char** argv) = nullptr;
};

// A tool's whole main.
int RunTool(int argc, char** argv, std::span<const Command> commands);

// Throws unless the option is a whole number.
qint64 IntegerOption(const QCommandLineParser& parser, const QString& name);

// Writes and flushes one line of the standard output.
void PrintLine(const QByteArray& line);
// A benchmark's "key value" line.
void PrintFigure(const QString& key, double value, int decimals = 0);

}  // namespace tavlo::tools
