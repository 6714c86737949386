#include "games/common/cards/card_pictures.h"
#include "journeys/harness/window/test_stage.h"

#include <gtest/gtest.h>

namespace tavlo {
namespace {

struct Turn {
    QString face;
    // How it looks, so that every rounded part of it is drawn.
    QString looks;
    // Half the height of the face at two thirds of its size.
    double reach;
    double outer;
    double inner;
};

class UpsideDownFace : public testing::TestWithParam<Turn> {};

// A face lying upside down, at two thirds of its size, slides over the window's top edge a fraction of a pixel at a
// time, so that at some step only one row of it is to be drawn. Drawing that row must stay inside the window's
// picture.
TEST_P(UpsideDownFace, DrawsItsLastRowInsideTheWindow) {
    const Turn& turn = GetParam();
    TestStage stage(QSize(300, 160));
    // The faces come from the pictures that a client gives its window.
    stage.stage.Qml().addImageProvider(CardPictures::name, new CardPictures);
    const Node holder = stage.Show(QString(R"(import Tavlo.Games.Common; import Tavlo.Games.Dominoes
        Item {
            property real edge
            x: 150
            y: edge - %1
            rotation: %2
            %3 {
                x: -width / 2
                y: -height / 2
                scale: 2 / 3
                rotation: %4
                angle: %5
                %6
            }
        })")
                                       .arg(turn.reach)
                                       .arg(turn.outer)
                                       .arg(turn.face)
                                       .arg(turn.inner)
                                       .arg(turn.outer + turn.inner)
                                       .arg(turn.looks));
    for (int step = 0; step <= 240; ++step) {
        holder.Item()->setProperty("edge", step / 240.0);
        EXPECT_EQ(stage.window.Picture().size(), QSize(300, 160));
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, UpsideDownFace,
                         testing::Values(Turn{"TileFace", "", 140 / 3.0, 0, 180},
                                         Turn{"TileFace", "", 140 / 3.0, 0, -180},
                                         Turn{"TileFace", "", 140 / 3.0, 90, 90},
                                         Turn{"TileFace", "", 140 / 3.0, -270, 90},
                                         Turn{"CardFace", "marked: true; shaded: true", 70, 0, 180},
                                         Turn{"CardFace", "marked: true; shaded: true", 70, -180, 0}));

}  // namespace
}  // namespace tavlo
