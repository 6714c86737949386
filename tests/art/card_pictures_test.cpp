#include "games/common/cards/card_pictures.h"
#include "journeys/harness/window/test_stage.h"

#include <gtest/gtest.h>

namespace tavlo {
namespace {

// Remembers the sizes that the faces are asked for.
class Pictures : public CardPictures {
public:
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override {
        asked.append(requestedSize);
        return CardPictures::requestImage(id, size, requestedSize);
    }

    QList<QSize> asked;
};

struct Table {
    QSize window;
    double cardHeight;
};

class FaceDrawnAhead : public testing::TestWithParam<Table> {};

// A card asks for its face once, when it has its size, and at the size that the menu draws the pack at: a face drawn
// at another size, or first at the size of a card not yet laid out, would be drawn again in a frame of the hand.
TEST_P(FaceDrawnAhead, IsTheOneThatACardAsksFor) {
    const Table& table = GetParam();
    TestStage stage(table.window);
    auto* pictures = new Pictures;
    stage.stage.Qml().addImageProvider(CardPictures::name, pictures);
    stage.Show(QString("import Tavlo.Games.Common; Item { anchors.fill: parent; CardFace { height: %1; width: %2; "
                       "cardId: 12; scale: 0.5 } }")
                   .arg(table.cardHeight)
                   .arg(table.cardHeight * 5 / 7));
    stage.window.Picture();
    EXPECT_EQ(pictures->asked, QList{CardPictures::RequestedSize(table.cardHeight, stage.window.Window())});
}

INSTANTIATE_TEST_SUITE_P(Windows, FaceDrawnAhead,
                         testing::Values(Table{{1280, 720}, 280}, Table{{1920, 1080}, 210}, Table{{1000, 1000}, 280},
                                         Table{{2600, 1100}, 280}, Table{{640, 360}, 210}));

// A face drawn by the engine from its file, and by the pictures, whether ahead with its pack or when it is asked for,
// looks the same.
TEST(CardPictures, DrawTheFacesAsTheEngineDrawsTheirFiles) {
    const double cardHeight = 280;
    TestStage stage(QSize(1280, 720));
    auto* pictures = new CardPictures;
    stage.stage.Qml().addImageProvider(CardPictures::name, pictures);
    const QSize requested = CardPictures::RequestedSize(cardHeight, stage.window.Window());
    pictures->Prepare(false, requested);
    while (pictures->DrawNext()) {
    }
    const Node face = stage.Show(QString("Image { width: 600; height: %1; fillMode: Image.PreserveAspectFit; "
                                         "sourceSize.height: %2 }")
                                     .arg(cardHeight * 3)
                                     .arg(requested.height()));
    for (const QString id : {"back", "drawn/0", "drawn/51", "drawn/200", "drawn/113", "classic/12", "classic/200"}) {
        face.Set("source", "qrc:/art/cards/" + id + ".svg");
        const QImage file = stage.window.Picture();
        face.Set("source", "image://cards/" + id);
        EXPECT_EQ(stage.window.Picture(), file) << id.toStdString();
    }
}

}  // namespace
}  // namespace tavlo
