#include "bench/commands.h"
#include "common/commands.h"

int main(int argc, char** argv) {
    using namespace tavlo::tools;
    constexpr Command commands[] = {
        {"rules", "how fast each game applies actions, rebuilds a match and finds a robot's move", BenchRules},
        {"server", "how fast tavlo-server carries moves to many players, against a bare relay", BenchServer},
        {"client", "how fast the game starts, reaches a table, draws a hand and lists the lobby, and its memory",
         BenchClient, MakeClientApplication},
    };
    return RunTool(argc, argv, commands);
}
