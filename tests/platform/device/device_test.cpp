/*
 * Checks which profile names are accepted, how a QR picture is laid out, and what a download hands
 * back. The download tests share a fixture that turns the device's callback into a return value by
 * running an event loop until the callback quits it. The HTTP test's own server answers on that
 * same loop.
 */
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>

#include "platform/base/system_clock.h"
#include "platform/device/desktop_device.h"
#include "platform/device/profile_folders.h"
#include "platform/device/qr_code.h"

namespace tavlo {
namespace {

TEST(ProfileFoldersTest, ANameCannotLeaveItsFolder) {
    for (const char* name : {"default", "Player 2", "سامي", "a.b-c"})
        EXPECT_TRUE(ProfileFolders::IsValidName(name)) << name;
    for (const char* name : {"", ".", "..", "../x", "a/b", "/etc", "a\\b", "a\n"}) {
        EXPECT_FALSE(ProfileFolders::IsValidName(name)) << name;
    }
}

TEST(QrCodeTest, DrawsTheFinderPatternInsideItsMargin) {
    // A short text makes 21 modules: with the margin, ten pixels each.
    const QImage picture = EncodeQr("tavlo", {230, 230});
    QString diagonal;
    // Each sample is the centre of a ten-pixel module. Module 0 is the light margin, 1 to 7 cross
    // the finder pattern and 8 is the light gap after it.
    for (int module = 0; module < 9; ++module)
        diagonal += qGray(picture.pixel(module * 10 + 5, module * 10 + 5)) ? '.' : '#';
    EXPECT_EQ(diagonal.toStdString(), ".#.###.#.");
    // With the margin the code is 23 modules wide, so 20 pixels leave less than one for each and
    // no picture is made.
    EXPECT_TRUE(EncodeQr("tavlo", {20, 20}).isNull());
}

class DownloadTest : public testing::Test {
protected:
    Device::Downloaded Download(const QUrl& url) {
        QEventLoop loop;
        Device::Downloaded result;
        device.Download(url, &loop, [&](const Device::Downloaded& downloaded) {
            result = downloaded;
            loop.quit();
        });
        // Quitting a loop that is not yet running does nothing, so this returns only if the
        // callback comes after it has started.
        loop.exec();
        return result;
    }

    SystemClock clock;
    DesktopDevice device{clock, {}, {}};
};

TEST_F(DownloadTest, ReadsAFileAddress) {
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("picture");
    file.close();
    EXPECT_EQ(Download(QUrl::fromLocalFile(file.fileName())).bytes, "picture");
    EXPECT_FALSE(Download(QUrl::fromLocalFile(file.fileName() + "x")).bytes);
}

TEST_F(DownloadTest, AnErrorPageIsNotAPicture) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [socket] {
            const QByteArray status = socket->readAll().startsWith("GET /found") ? "200 OK" : "404 Not Found";
            socket->write("HTTP/1.1 " + status + "\r\nContent-Length: 4\r\n\r\nbody");
        });
    });
    const QString host = QString("http://127.0.0.1:%1").arg(server.serverPort());

    EXPECT_EQ(Download(host + "/found").bytes, "body");
    const Device::Downloaded missing = Download(host + "/missing");
    EXPECT_FALSE(missing.bytes);
    EXPECT_FALSE(missing.error.isEmpty());
}

}  // namespace
}  // namespace tavlo
