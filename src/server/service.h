#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "server/auth/reset_page.h"
#include "server/base/options.h"
#include "server/base/peer.h"
#include "server/base/worker.h"

namespace tavlo {
class Clock;
}

namespace tavlo::server {

class Store;

// The whole back end of one title. It knows connections and messages, not sockets, and lives on the clock's thread.
// Destroying it is like pulling the plug: what was acknowledged is on disk, and no peer is called again.
class Service {
public:
    using StoreOpener = std::function<std::unique_ptr<Store>()>;

    // Opens the data folder, creating it if need be. Throws StartError.
    Service(Clock& clock, Worker& worker, const Options& options);
    // The same on the stores that `open` gives, as it starts and wherever it opens its store again.
    Service(Clock& clock, Worker& worker, const Options& options, StoreOpener open);
    // The same on a store of the caller's; where it opens its store again, it opens the data folder.
    Service(Clock& clock, Worker& worker, const Options& options, std::unique_ptr<Store> store);
    ~Service();

    // Where the store cannot say whether a commit is on disk, the service tells nobody anything more, hangs up on
    // everybody, opens its store again and serves what that holds, as it would after a restart. `stop` takes the place
    // of that, for a server that stops there and leaves its recovery to its next start.
    void OnLostCommit(std::function<void(const char* why)> stop) { stopped = std::move(stop); }

    // The peer must live until Disconnect, or until it is told to close.
    ConnectionId Connect(Peer& peer);
    // One whole message, as it came. The service decodes it, answers pings, limits the rate of requests, and closes
    // a connection that sends a bad frame or stays silent for too long.
    void Receive(ConnectionId connection, const QByteArray& frame);
    // The link is gone: its on-disconnect writes run. An id that is already closed is harmless, here and in Receive.
    void Disconnect(ConnectionId connection);

    // GET resetPath?token=...
    Page ShowResetPage(const QString& token);
    // POST resetPath, a URL-encoded form of "token" and "password". The answer may come from inside the call.
    void SubmitResetPage(const QString& token, const QString& password, std::function<void(Page)> answer);

private:
    struct Parts;

    // Throws StoreError.
    void Open();
    void Reopen();

    Clock& clock;
    Worker& worker;
    const Options options;
    const StoreOpener open;
    std::function<void(const char*)> stopped;
    // Those given out so far, so that no connection of before a reopening is taken for one of after it.
    ConnectionId idsUsed = 0;
    std::unique_ptr<Parts> parts;  // none while the store cannot be opened again
    QObject owner;
};

}  // namespace tavlo::server
