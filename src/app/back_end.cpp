/*
 * Chooses by the address alone whether the game talks to a service in this process or to a server
 * over a socket, and hides that choice behind one Link.
 */
#include "app/back_end.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/base/settings.h"
#include "platform/cloud/socket_link.h"
#include "server/local_link.h"
#include "server/service.h"

namespace tavlo {
namespace {

constexpr Setting pictureHost{"links/pictures", ""};

}  // namespace

BackEnd::BackEnd(const QUrl& address, Project title, const QString& folder, Clock& clock) : address(address) {
    if (address.isEmpty()) {
        // Each object is handed the one before it, and the members are declared in this order too,
        // so the link is destroyed first and the worker last.
        worker = std::make_unique<server::ThreadWorker>();
        service = std::make_unique<server::Service>(clock, *worker, server::Options{.title = title, .dataDir = folder});
        link = std::make_unique<server::LocalLink>(*service, clock);
    } else {
        link = std::make_unique<SocketLink>(address);
    }
}

BackEnd::~BackEnd() = default;

QString BackEnd::PictureHost(const Settings& settings) const {
    if (const QString chosen = settings.Get(pictureHost); !chosen.isEmpty()) return chosen;
    if (address.isEmpty()) {
        return QUrl::fromLocalFile(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/tavlo"))
            .toString();
    }
    // Scheme "wss" gives "https" and "ws" gives "http". A path "/game/" becomes "/game", so that
    // appending "/resources/" makes no double slash.
    QUrl web = address.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    web.setScheme(address.scheme() == "wss" ? "https" : "http");
    if (web.path().endsWith('/')) web.setPath(web.path().chopped(1));
    return web.toString();
}

}  // namespace tavlo
