/*
 * Runs the tests under a headless Qt application that outlives them all.
 */
#include <gtest/gtest.h>

#include "journeys/harness/window/headless.h"
#include "journeys/harness/window/warnings.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const auto application = tavlo::MakeHeadlessApplication(argc, argv);
    tavlo::FailTestsOnWarnings();
    return RUN_ALL_TESTS();
}
