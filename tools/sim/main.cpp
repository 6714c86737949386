/*
 * Hands the arguments to RunTool with a table of three subcommands, each a name, a help line and a
 * handler; only online adds an application factory.
 */
#include "common/commands.h"
#include "journeys/harness/window/headless.h"
#include "sim/commands.h"

int main(int argc, char** argv) {
    using namespace tavlo::tools;
    constexpr Command commands[] = {
        {"play", "plays robot matches and prints a JSON line for each", RunPlay},
        {"replay", "reads such lines and works out their summaries and scores anew", RunReplay},
        {"online", "plays online matches with whole clients while links and the server fail", RunOnline,
         tavlo::MakeHeadlessApplication},
    };
    return RunTool(argc, argv, commands);
}
