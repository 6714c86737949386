/*
 * Tests the command line at two levels: ParseCommandLine within the test, which yields a Launch or
 * a Verdict, and the built program run as a process of its own without a display. The second level
 * shows that the version and the help need no window, and that a normal start fails with a
 * readable reason.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <QProcess>

#include "support/printers.h"

namespace tavlo {
namespace {

// The program's name goes first, as it does in a real argument list.
auto Parse(const QString& line) { return ParseCommandLine(QProcess::splitCommand("tavlo " + line)); }

TEST(CommandLineTest, ReadsWhatToLaunch) {
    const auto launch =
        std::get<Launch>(Parse("--title Whist --server wss://example.com --profile Sam https://example.com/r1"));
    EXPECT_EQ(launch.title.project(), Project::Whist);
    EXPECT_EQ(launch.server.host(), "example.com");
    EXPECT_EQ(launch.profile, "Sam");
    EXPECT_EQ(launch.link, "https://example.com/r1");
    EXPECT_TRUE(std::get<Launch>(Parse("")).server.isEmpty());
}

TEST(CommandLineTest, RefusesBadInputInOneLine) {
    for (const char* line : {"--colour", "--title", "--title Zindo", "--profile ../other", "--server example.com:7410",
                             "--server=", "one two"}) {
        const auto result = Parse(line);
        // Points into `result`, which therefore has to be a named variable that outlives the
        // checks.
        const auto* verdict = std::get_if<Verdict>(&result);
        ASSERT_TRUE(verdict) << line;
        EXPECT_NE(verdict->status, 0) << line;
        EXPECT_FALSE(verdict->text.contains('\n')) << line;
    }
}

struct Outcome {
    int status;
    QString output;
};

Outcome RunWithoutDisplay(const QStringList& arguments) {
    QProcess game;
    // Replaces the whole environment, so no DISPLAY is inherited from the machine that runs the
    // tests.
    game.setEnvironment({"QT_QPA_PLATFORM=xcb"});
    // Errors are merged into the output, so the checks see them too.
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.start(TAVLO_PROGRAM, arguments);
    // Waits 30 seconds at most, which is Qt's default.
    game.waitForFinished();
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    return {game.exitCode(), game.readAll().trimmed()};
}

TEST(ProgramTest, WithoutADisplayItStillAnswersAndOtherwiseSaysWhy) {
    EXPECT_EQ(RunWithoutDisplay({"--version"}).output, "tavlo 12.6.6");
    EXPECT_TRUE(RunWithoutDisplay({"--help"}).output.startsWith("Usage: tavlo "));

    const Outcome outcome = RunWithoutDisplay({});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(outcome.output.startsWith("tavlo: There is no display")) << qPrintable(outcome.output);
}

}  // namespace
}  // namespace tavlo
