#include <gtest/gtest.h>

#include "journeys/harness/window/test_stage.h"

namespace tavlo::dominoes {
namespace {

struct Turn {
    double outer;
    double inner;
};

class UpsideDownTile : public testing::TestWithParam<Turn> {};

// A tile lying upside down, at two thirds of its size, slides over the window's top edge a fraction of a pixel
// at a time, so that at some step only one row of it is to be drawn. Drawing that row must stay inside the
// window's picture.
TEST_P(UpsideDownTile, DrawsItsLastRowInsideTheWindow) {
    TestStage stage(QSize(300, 120));
    const Node holder = stage.Show(QString(R"(import Tavlo.Games.Dominoes
        Item {
            property real edge
            x: 150
            y: edge - 140 / 3
            rotation: %1
            TileFace { x: -35; y: -70; code: 36; scale: 2 / 3; rotation: %2; angle: %3 }
        })")
                                       .arg(GetParam().outer)
                                       .arg(GetParam().inner)
                                       .arg(GetParam().outer + GetParam().inner));
    for (int step = 0; step <= 240; ++step) {
        holder.Item()->setProperty("edge", step / 240.0);
        EXPECT_EQ(stage.window.Picture().size(), QSize(300, 120));
    }
}

INSTANTIATE_TEST_SUITE_P(Tiles, UpsideDownTile,
                         testing::Values(Turn{0, 180}, Turn{0, -180}, Turn{90, 90}, Turn{-270, 90}));

}  // namespace
}  // namespace tavlo::dominoes
