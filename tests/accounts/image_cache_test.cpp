/*
 * Checks that pictures fetched by ID are kept as files and that bad answers leave none. Serve puts
 * a picture on the fake device's web, Ask waits for the cache's answer, and Restart begins a new
 * run on the same folder.
 */
#include <QBuffer>
#include <QDir>
#include <QImage>

#include "accounts/harness/accounts_test.h"

namespace tavlo {
namespace {

QByteArray Jpeg() {
    QImage picture(64, 36, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QBuffer buffer;
    picture.save(&buffer, "JPG");
    return buffer.data();
}

class ImageCacheTest : public AccountsTest {
protected:
    void Serve(const QString& id, const QByteArray& bytes) {
        sam.device.web[QString(Member::pictureHost) + "/resources/" + id + ".jpg"] = bytes;
    }
    Outcome<QUrl> Ask(const QString& id) {
        return backend.Await<QUrl>([&](auto show) { sam->images.SetImage(id, show); });
    }

    Member& sam = Join({"Sam"});
    const QString file = sam.folder.filePath("ImageCache/themes_28.png");
};

TEST_F(ImageCacheTest, APictureIsDownloadedOnceAndAgainOnlyAfterDamage) {
    Serve("themes/28", Jpeg());
    EXPECT_EQ(Ask("themes/28").result, QUrl::fromLocalFile(file));
    EXPECT_EQ(QImage(file, "PNG").size(), QSize(64, 36));

    // With the web emptied and the game restarted, the picture can come from nowhere but the file.
    sam.device.web.clear();
    sam.Restart();
    EXPECT_FALSE(Ask("themes/28").error);

    // Four bytes are no picture: the first request after the restart fails, and the next downloads
    // it again.
    QFile::resize(file, 4);
    Serve("themes/28", Jpeg());
    sam.Restart();
    EXPECT_TRUE(Ask("themes/28").error);
    EXPECT_FALSE(Ask("themes/28").error);
}

TEST_F(ImageCacheTest, NothingBadIsStored) {
    Serve("cut", Jpeg().chopped(10));
    Serve("page", "<html>Please log in</html>");
    Serve("../escape", Jpeg());
    for (const char* id : {"missing", "cut", "page", "../escape", ""}) EXPECT_TRUE(Ask(id).error) << id;
    // Hidden files count too, so a leftover part would show.
    EXPECT_TRUE(QDir(sam.folder.filePath("ImageCache")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

}  // namespace
}  // namespace tavlo
