/*
 * Checks the provider that hands QML its pictures: file addresses must survive the trip through an
 * Image, and large pictures are scaled down and kept for reuse. The tests paint one-colour files
 * into a temporary folder. Reuse is told by cacheKey, which copies of a QImage share and a newly
 * decoded image does not.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "journeys/harness/window/test_stage.h"
#include "platform/engine/kept_pictures.h"
#include "support/printers.h"

namespace tavlo {
namespace {

const QSize full{1920, 1080};

QString Painted(const QTemporaryDir& folder, const QString& name, QColor colour) {
    QImage picture(full, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = folder.filePath(name);
    EXPECT_TRUE(picture.save(path));
    return path;
}

class KeptPicturesTest : public testing::Test, protected TestStage {
protected:
    QTemporaryDir folder;
};

// Names that a profile's folder may hold, and characters that mean something in an address. The menu's journeys show
// the built-in pictures.
TEST_F(KeptPicturesTest, AnImageShowsAPictureFromAnyFile) {
    for (const QString name : {"themes_28.png", "a b#c%20?d.png"}) {
        const QUrl picture = QUrl::fromLocalFile(Painted(folder, name, Qt::red));
        const Node image = Show("Image {}", {{"source", KeptPictures::Of(picture)}});
        EXPECT_EQ(image.Get("status").toInt(), 1) << name.toStdString();
        EXPECT_EQ(image.Get("sourceSize").toSize(), full) << name.toStdString();
    }
    EXPECT_TRUE(KeptPictures::Of({}).isEmpty());
}

TEST_F(KeptPicturesTest, TheLastTwoPicturesAreDecodedOnceAtEachSize) {
    KeptPictures kept;
    const QString first = Painted(folder, "first.png", Qt::red), second = Painted(folder, "second.png", Qt::green),
                  third = Painted(folder, "third.png", Qt::blue);
    QSize size;
    const QImage small = kept.requestImage(first, &size, {480, 0});
    // A height of 0 leaves that side free, so 1080 * 480 / 1920 gives 270.
    EXPECT_EQ(size, QSize(480, 270));
    EXPECT_EQ(small.pixel(0, 0), QColor(Qt::red).rgb());
    // The tighter side decides and the shape is kept: 1920 * 100 / 1080 is 177.8, cut to 177.
    EXPECT_EQ(kept.requestImage(first, &size, {4000, 100}).size(), QSize(177, 100));
    EXPECT_EQ(kept.requestImage(first, &size, {4000, 4000}).size(), full) << "only ever made smaller";

    const qint64 shown = kept.requestImage(first, &size, {}).cacheKey();
    EXPECT_EQ(size, full);
    const qint64 other = kept.requestImage(second, &size, {}).cacheKey();
    // Asking for the first again also makes the second the older of the two, so the third picture
    // pushes out the second and not the first.
    EXPECT_EQ(kept.requestImage(first, &size, {}).cacheKey(), shown) << "decoded again";
    kept.requestImage(third, &size, {});
    EXPECT_EQ(kept.requestImage(first, &size, {}).cacheKey(), shown) << "the last shown let go";
    EXPECT_NE(kept.requestImage(second, &size, {}).cacheKey(), other) << "more than two kept";
    // A file that does not exist gives a null image.
    EXPECT_TRUE(kept.requestImage(folder.filePath("missing.png"), &size, {}).isNull());
}

}  // namespace
}  // namespace tavlo
