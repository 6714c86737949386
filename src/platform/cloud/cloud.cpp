/*
 * Builds the services around one connection, which each of them is given. The sign-in and the own
 * document get a folder named after a hash of the link's address.
 */
#include "platform/cloud/cloud.h"

#include <QCryptographicHash>

#include "platform/wire/link.h"

namespace tavlo {
namespace {

// A token must never be offered to another server, which would learn it and declare the sign-in over.
QString FolderFor(const Link& link, const QString& profileFolder) {
    // Sixteen hex digits are the first eight bytes of the hash, and need no escaping in a path.
    constexpr int nameLength = 16;
    // Without this, an empty profile folder would give a path at the root of the file system.
    if (profileFolder.isEmpty()) return {};
    const QByteArray hash = QCryptographicHash::hash(link.Address().toUtf8(), QCryptographicHash::Sha256);
    return profileFolder + "/accounts/" + QString::fromLatin1(hash.toHex().left(nameLength));
}

}  // namespace

Cloud::Cloud(Link& link, Clock& clock, Random& random, Project title, const QString& profileFolder)
    : connection(link, clock, random, ProjectSelector(title).productName()),
      auth(connection, FolderFor(link, profileFolder)),
      subscriptions(connection, auth, clock),
      ownDocument(connection, subscriptions, auth, clock, FolderFor(link, profileFolder)),
      documents(connection, subscriptions, ownDocument),
      realtime(connection, subscriptions, auth, clock),
      functions(connection),
      messaging(connection, auth, clock),
      config(connection),
      analytics(connection),
      voice(connection, auth, clock) {}

}  // namespace tavlo
