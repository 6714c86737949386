/*
 * Runs the real server program and meets it from outside: over raw TCP sockets, through the game's
 * own client and on the command line. Dial opens a socket and queues a request; Upgrade builds on
 * it to send WebSocket frames, and Http to make a single request. The server is another process,
 * so its answers reach the client's callbacks only while backend.RunUntil or backend.Await turns
 * the event loop. The fixture gives each test a fresh server, data folder and player.
 */
#include <QDir>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QtEndian>

#include "platform/base/system_clock.h"
#include "server/contract/fixtures.h"
#include "server/contract/process_backend.h"

namespace tavlo {
namespace {

constexpr char binaryOpcode = '\x82';
constexpr char textOpcode = '\x81';

// A WebSocket frame with a mask of zeros. It may lie about its length.
QByteArray Frame(const QByteArray& payload, char opcode = binaryOpcode, quint64 claimed = 0) {
    // A claim of zero stands for the payload's own size, so a frame cannot claim to be empty while
    // it carries bytes.
    const quint64 length = claimed ? claimed : payload.size();
    QByteArray frame(1, opcode);
    if (length < 126) {
        frame += char(0x80 | length);
    } else {
        const quint64 bigEndian = qToBigEndian(length);
        // 0xff is the mask bit plus 127, which announces a 64-bit big-endian length. The 16-bit
        // form is skipped, so 126 bytes already come here.
        frame += '\xff' + QByteArray(reinterpret_cast<const char*>(&bigEndian), sizeof bigEndian);
    }
    return frame + QByteArray(4, '\0') + payload;
}

QByteArray Frame(wire::RequestId id, wire::Operation operation) {
    return Frame(wire::Encode(wire::Request{id, std::move(operation)}));
}

// The real program, as operators, browsers and ill-behaved clients meet it.
class Front : public testing::Test {
protected:
    std::unique_ptr<QTcpSocket> Dial(const QByteArray& request) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost("127.0.0.1", backend.port());
        EXPECT_TRUE(socket->waitForConnected());
        socket->write(request);
        return socket;
    }

    std::unique_ptr<QTcpSocket> Upgrade() {
        auto socket = Dial(
            "GET / HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        EXPECT_TRUE(backend.RunUntil([&] { return socket->canReadLine(); }));
        EXPECT_TRUE(socket->readAll().startsWith("HTTP/1.1 101"));
        return socket;
    }

    // Takes the method and target without the version. The answer is complete once the server
    // closes the connection; Qt still hands out the buffered bytes after that.
    QByteArray Http(const QByteArray& line, const QByteArray& body = {}) {
        const auto socket = Dial(
            line + " HTTP/1.1\r\nHost: test\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        EXPECT_TRUE(backend.RunUntil([&] { return socket->state() == QTcpSocket::UnconnectedState; }));
        return socket->readAll();
    }

    SystemClock clock;
    ProcessBackend backend{clock};
    TestPlayer& ann = backend.AddPlayer();
    QObject owner;
};

TEST_F(Front, KillingTheServerUnderWritesLosesNothingAcknowledgedAndHalfAppliesNothing) {
    const QString room = "r10/roomroom01";
    ASSERT_EQ(UpdateNode(backend, ann, room, NewRoom(ann)), ok);
    const Recording own(ann, ann.document());
    constexpr int kills = 3;
    constexpr int burst = 150;
    int sent = 0;
    int acknowledged = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        // Counts on from the earlier rounds: the kills come at the answers to numbers 10, 170 and
        // 330, in bursts that end at 150, 300 and 450, so later writes are still unanswered.
        const int killAt = sent + kill * 10;
        for (int i = 0; i < burst; ++i) {
            const int number = ++sent;
            const auto note = [&, number](const Error& error) {
                if (!error) acknowledged = number;
                if (!error && number == killAt) backend.Stop();
            };
            // This goes out before the commit and has no callback: the test takes the answer to
            // the commit as proof that the update with the same number was kept too. Both carry
            // the number twice, to expose a half-applied write.
            ann->realtime.Update(room, {{"u/" + ann.id(), ShortMap()}, {"c", number}, {"n/0", number}});
            ann->documents.Commit(
                Batch().Update(ann.document(), {{"coins", number}}).Update(ann.document(), {{"trophyCount", number}}),
                {&owner, note});
        }
        ASSERT_TRUE(backend.RunUntil([&] { return !ann->connection.Up(); }));
        backend.Start();
        ASSERT_TRUE(backend.RunUntil([&] { return ann->connection.SignedIn(); }));

        const Value document = ReadDocument(backend, ann, ann.document());
        const Value node = ReadNode(backend, ann, room);
        // At least, not exactly: the server may have stored writes whose answers never got out.
        // With 170 the last one acknowledged, 175 is as good.
        EXPECT_GE(document["coins"].AsInteger(), acknowledged);
        EXPECT_GE(node["c"].AsInteger(), acknowledged);
        EXPECT_EQ(document["coins"], document["trophyCount"]);
        EXPECT_EQ(node["c"], node["n"]["0"]);
        EXPECT_EQ(own.Last(), document);
    }
}

TEST_F(Front, ABadFrameClosesOnlyItsOwnConnection) {
    const Recording connected(ann, Realtime::connectedPath);
    const QByteArray hello = wire::Encode(wire::Request{1, wire::Hello{.title = "Zamrok"}});
    // The last frame claims 2^40 bytes and sends none, so the server has to judge it by its header
    // alone.
    for (const QByteArray& bad : {Frame("garbage"), Frame(hello.chopped(2)), Frame(QByteArray(100'000, '\x81')),
                                  Frame("text", textOpcode), Frame({}, binaryOpcode, quint64{1} << 40)}) {
        const auto socket = Upgrade();
        socket->write(bad);
        constexpr char closeOpcode = '\x88';
        // The server may drop the connection or send a close frame first. Peeking leaves that
        // frame's first byte in place for the next check.
        EXPECT_TRUE(backend.RunUntil([&] {
            return socket->state() == QTcpSocket::UnconnectedState || socket->peek(1).startsWith(closeOpcode);
        }));
        EXPECT_EQ(UpdateOwn(backend, ann, {{"coins", Value::Increment(1)}}), ok);
    }
    // A single true means that ann's own connection outlived all the bad frames; a drop would have
    // added a false.
    EXPECT_EQ(connected.values, ValueList{true});
}

TEST_F(Front, AReaderThatFallsFarBehindIsHungUpOn) {
    constexpr int bioBytes = 500'000;
    constexpr int reads = 200;
    ASSERT_EQ(UpdateOwn(backend, ann, {{"bio", QString(bioBytes, u'x')}}), ok);
    const auto socket = Upgrade();
    socket->write(Frame(1, wire::Hello{.title = "Zamrok"}) + Frame(2, wire::SignInAnonymously{}));
    ASSERT_TRUE(backend.RunUntil([&] { return socket->peek(bioBytes).contains("token"); }));

    // Its requests keep the service from closing it for silence.
    socket->setReadBufferSize(1);
    // More than one byte is already buffered, so Qt stops reading and the answers back up towards
    // the server: 200 bios of 500,000 characters make 100 million.
    socket->write(Frame(3, wire::GetDocument{ann.document()}).repeated(reads));
    // Ends when the server hangs up. Should it merely stop reading, 500,000 unsent bytes end the
    // loop too, and the check below fails instead of the test running on.
    while (socket->state() == QTcpSocket::ConnectedState && socket->bytesToWrite() < bioBytes) {
        socket->write(Frame(4, wire::Ping{}));
        // Turns the event loop for one round trip, and shows that another player is still served.
        ASSERT_EQ(backend.Await([&](Done done) { ann->config.Fetch(done); }), ok);
    }
    EXPECT_EQ(socket->state(), QTcpSocket::UnconnectedState);
}

TEST_F(Front, ServesThePicturesAndNoOtherFile) {
    const QDir pictures(backend.PicturesDir());
    pictures.mkdir("themes");
    for (const char* name : {"themes/3.jpg", "tables_12.jpg", "other.jpg"}) {
        QFile file(pictures.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
    }
    EXPECT_TRUE(Http("GET /resources/themes/3.jpg").endsWith("\r\n\r\nthemes/3.jpg"));
    EXPECT_TRUE(Http("GET /resources/tables_12.jpg").contains("image/jpeg"));
    // other.jpg exists, so it is refused for its name and not for being absent. The raw socket
    // sends the dots in the path unresolved.
    for (const char* line : {"GET /resources/other.jpg", "GET /resources/themes/4.jpg", "GET /",
                             "GET /resources/themes/../other.jpg", "PUT /resources/themes/3.jpg"}) {
        EXPECT_TRUE(Http(line).startsWith("HTTP/1.1 404")) << line;
    }
}

TEST_F(Front, TheResetPageSetsANewPasswordAndEndsTheOldSignIns) {
    ASSERT_EQ(backend.Await([&](Done done) { ann->auth.LinkEmail("ann@example.com", "forgotten", done); }), ok);
    ASSERT_EQ(backend.Await([&](Done done) { ann->auth.SendPasswordReset("ann@example.com", done); }), ok);
    QFile mail(QDir(backend.DataDir() + "/outbox").entryInfoList(QDir::Files).value(0).filePath());
    ASSERT_TRUE(mail.open(QIODevice::ReadOnly));
    // The capture includes "token=", so the same text serves as the query of the GET and as the
    // first field of the posted form.
    const QRegularExpression link(QString(":%1/reset\\?(token=\\S+)").arg(backend.port()));
    const QByteArray token = link.match(QString::fromUtf8(mail.readAll())).captured(1).toUtf8();

    const QByteArray form = Http("GET /reset?" + token);
    EXPECT_TRUE(form.startsWith("HTTP/1.1 200") && form.contains("no-store"));
    // In a form, + is a space, %2B a plus, %26 an ampersand and %C3%A9 an é, which gives the
    // password used below.
    EXPECT_TRUE(Http("POST /reset", token + "&password=new+one%2B%26%C3%A9").startsWith("HTTP/1.1 200"));
    EXPECT_TRUE(backend.RunUntil([&] { return !ann->auth.CurrentUser() && ann->connection.Up(); }));
    EXPECT_EQ(backend.Await([&](Done done) { ann->auth.SignInWithEmail("ann@example.com", "new one+&é", done); }), ok);
}

TEST_F(Front, TheCommandLineAppointsAdministratorsAnnouncesTournamentsAndComplainsInOneLine) {
    const auto run = [](const QStringList& arguments) {
        QProcess program;
        program.start(ProcessBackend::Program(), arguments);
        program.waitForFinished();
        return std::pair(program.exitCode(), program.readAllStandardError().count('\n'));
    };
    const Recording own(ann, ann.document());
    EXPECT_EQ(run({"admin", "--data", backend.DataDir(), ann.id()}).first, 0);
    EXPECT_TRUE(backend.RunUntil([&] { return own.Last()["admin"] == true; }));

    QProcess announce;
    announce.start(ProcessBackend::Program(),
                   {"tournament", "--data", backend.DataDir(), "--name", "Cup", "--places", "8"});
    ASSERT_TRUE(announce.waitForFinished());
    EXPECT_EQ(announce.exitCode(), 0);
    const QString cup = QString::fromUtf8(announce.readAllStandardOutput()).trimmed();
    EXPECT_EQ(cup.size(), 5);
    // Reads afresh at each check, an Await nested in RunUntil, because the running server may take
    // a while to show the tournament.
    const auto named = [&] {
        const auto read = [&](auto answer) { ann->realtime.Read("t10/" + cup + "/n", answer); };
        return backend.Await<Value>(read).result == "Cup";
    };
    EXPECT_TRUE(backend.RunUntil(named));

    // Unlike Stop, this sends SIGTERM, which the server can handle, so a normal exit with code 0
    // is expected.
    backend.process().terminate();
    ASSERT_TRUE(backend.process().waitForFinished());
    EXPECT_EQ(backend.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(backend.process().exitCode(), 0);

    const ProcessBackend other(clock);
    const QString untouched = backend.DataDir() + "/untouched";
    const QString taken = "127.0.0.1:" + QString::number(other.port());
    const std::vector<QStringList> mistakes{
        {"serve", "--title", "Zamrok", "--data", untouched, "--listen", taken},
        {"serve", "--title", "Zamrok", "--data", untouched, "--listen", "nowhere"},
        {"serve", "--title", "Chess", "--data", untouched},
        {"serve", "--title", "Whist", "--data", backend.DataDir(), "--listen", "127.0.0.1:0"},
        {"serve", "--title", "Zamrok"},
        {"admin", "--data", backend.DataDir(), "nobody"},
        {"tournament", "--data", backend.DataDir(), "--name", "Cup", "--places", "12"},
        {"tournament", "--data", backend.DataDir(), "--name", "Cup", "--places", "8", "--fee", "some"},
        {"tournament", "--data", backend.DataDir(), "--places", "8"},
        {"tournament", "--data", untouched, "--name", "Cup", "--places", "8"},
    };
    for (const QStringList& mistake : mistakes) {
        EXPECT_THAT(run(mistake), testing::Pair(1, 1)) << mistake.join(' ').toStdString();
    }
    // A refusal must leave no data folder behind, not even when the trouble is a port already
    // taken.
    EXPECT_FALSE(QDir(untouched).exists());
}

}  // namespace
}  // namespace tavlo
