/*
 * Runs the server program as a child process on behalf of the tests. Start learns the port from
 * the server's first line of output and Dial connects to it, so players can connect only after
 * Start. Stop followed by Start acts out a crash and a recovery.
 */
#include "server/contract/process_backend.h"

#include <sys/prctl.h>

#include <QCoreApplication>
#include <QTimer>
#include <csignal>

#include "platform/cloud/socket_link.h"

namespace tavlo {
namespace {

// Only a failing test ever waits this long.
constexpr std::chrono::milliseconds patience = std::chrono::seconds(45);

}  // namespace

ProcessBackend::ProcessBackend(Clock& clock, const QProcessEnvironment& environment) : Backend(clock, Project::Zamrok) {
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.setProcessEnvironment(environment);
    // Has the kernel kill the server if the test dies without running the destructor.
    server.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    ProcessBackend::Start();
}

ProcessBackend::~ProcessBackend() {
    // The players' links call the virtual Dial, so they must go while this class still exists, not
    // with the base.
    RemovePlayers();
    ProcessBackend::Stop();
}

QString ProcessBackend::Program() { return TAVLO_SERVER_PROGRAM; }

bool ProcessBackend::RunUntil(const std::function<bool()>& condition) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    watchdog.start(patience);
    while (!condition()) {
        // The watchdog's own timeout wakes the wait below, and the condition gets one last check
        // before this gives up.
        if (!watchdog.isActive()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void ProcessBackend::Stop() {
    server.kill();
    server.waitForFinished();
}

void ProcessBackend::Start() {
    // Port 0 lets the system choose at the first start. Later starts ask for the same port again,
    // where the players look for the server.
    server.start(Program(), {"serve", "--title", "Zamrok", "--data", DataDir(), "--pictures", PicturesDir(), "--listen",
                             "127.0.0.1:" + QString::number(boundPort)});
    while (!server.canReadLine()) {
        if (!server.waitForReadyRead(patience.count())) throw std::runtime_error("tavlo-server did not start");
    }
    boundPort = server.readLine().trimmed().split(':').last().toUShort();
}

std::unique_ptr<Link> ProcessBackend::Dial() {
    return std::make_unique<SocketLink>(QUrl("ws://127.0.0.1:" + QString::number(boundPort)));
}

}  // namespace tavlo
