#pragma once

#include <QString>

namespace tavlo {

class Functions;

// What a push's "content" holds, by its "type". Players send the first two, and only the server the others.
namespace pushTypes {
inline const QString message = QStringLiteral("message");  // The sender's id.
inline const QString request = QStringLiteral("request");  // The sender's id.
inline const QString url = QStringLiteral("url");
inline const QString invite = QStringLiteral("invite");  // A room's id.
}  // namespace pushTypes

// Nobody learns whether it arrived. A player without a token is not notified.
void SendNotification(Functions& functions, const QString& token, const QString& title, const QString& body,
                      const QString& type, const QString& otherID);

}  // namespace tavlo
