/*
 * Asks the back end's "sendNotification" function to push a title and text to one device, with the
 * type and id that tell the receiving game what to open.
 */
#include "accounts/social/push_message.h"

#include "platform/base/log.h"
#include "platform/cloud/functions.h"

namespace tavlo {

void SendNotification(Functions& functions, const QString& token, const QString& title, const QString& body,
                      const QString& type, const QString& otherID) {
    if (token.isEmpty()) return;
    TAVLO_DEBUG() << "set notif";
    functions.Call("sendNotification",
                   {{"token", token}, {"title", title}, {"body", body}, {"type", type}, {"content", otherID}});
}

}  // namespace tavlo
