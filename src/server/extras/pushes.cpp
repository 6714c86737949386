#include "server/extras/pushes.h"

#include "server/sessions/sessions.h"
#include "server/values.h"

namespace tavlo::server {

void Pushes::Send(const QString& userId, const Notification& notification) const {
    const auto& [title, body, type, content] = notification;
    const wire::Push push{{{"title", title}, {"body", body}, {"type", type}, {"content", content}}};
    for (const ConnectionPtr& connection : sessions.OfUser(userId)) connection->Send(push);
}

void Pushes::SendNotification(const QString& senderId, const ValueMap& arguments) const {
    CheckSize(arguments, limits::noticeBytes);
    const auto text = [&](const char* key) { return arguments.At(key).AsText(); };
    const Notification notification{text("title"), text("body"), text("type"), text("content")};
    if ((notification.type != "message" && notification.type != "request") || notification.content != senderId) {
        throw Refusal(ErrorCode::Denied, "A player may only announce their own message or request");
    }
    Send(text("token"), notification);
}

}  // namespace tavlo::server
