/*
 * Delivers notifications to a player's open connections, and checks those that a client asks for
 * against what the addressee's document holds. SendNotification goes from the cheap checks on the
 * arguments to the addressee's document, then to the block list and the wording, and hands over to
 * Send only when all have passed. Send itself checks nothing, so its callers answer for the
 * content.
 */
#include "server/extras/pushes.h"

#include <algorithm>

#include "server/base/names.h"
#include "server/base/values.h"
#include "server/documents/documents.h"
#include "server/requests/sessions.h"
#include "server/rights/caller.h"
#include "server/store/group_commit.h"
#include "server/tree/shapes.h"

namespace tavlo::server {
namespace {

const QString requestMark = QStringLiteral("👥 ");
const QString requestText = QStringLiteral("طلب صداقة جديد");

// The entry about the sender in one of the addressee's lists; null if none.
Value EntryAbout(const Value& entries, const QString& senderId) {
    const ValueList& items = ItemsOf(entries);
    // A sender with several entries is judged by the first one.
    const auto found = std::ranges::find_if(items, [&](const Value& entry) { return IsAbout(entry, senderId); });
    return found != items.end() ? *found : Value();
}

// A request is announced by the sender's name after the mark, in the game's one text; a message by the name alone,
// in the words of the summary that the sender left in the addressee's conversations.
void CheckWords(const Caller& sender, const Value& addressee, const Notification& notification) {
    // The caller has let through only "request" and "message", so the other branch is always a
    // message.
    if (notification.type == "request") {
        Require(!EntryAbout(addressee["friendRequests"], sender.id).IsNull(), "No request of the sender's is held");
        // The mark's own length is cut off, three UTF-16 units with the emoji counting as two, and
        // what remains must be the name.
        Require(notification.title.startsWith(requestMark) &&
                    ShowsWriter(sender, notification.title.mid(requestMark.size())),
                "A request is announced by the sender's own name");
        Require(notification.body == requestText, "A request is announced in the game's own words");
    } else {
        const Value summary = EntryAbout(addressee["chatInfo"], sender.id);
        Require(!summary.IsNull(), "No conversation with the sender is held");
        Require(ShowsWriter(sender, notification.title), "A message is announced by the sender's own name");
        Require(summary["lastMessage"] == notification.body, "A message is announced in the words that are held");
    }
}

}  // namespace

void Pushes::Send(const QString& userId, const Notification& notification) const {
    const auto& [title, body, type, content] = notification;
    const wire::Push push{{{"title", title}, {"body", body}, {"type", type}, {"content", content}}};
    // Runs after this call may have returned, so the id and the push are captured by value. The
    // connections are looked up only then, which reaches those open at the commit, not those open
    // at the call.
    commits.OnCommit([this, userId, push] {
        for (const ConnectionPtr& connection : sessions.OfUser(userId)) connection->Send(push);
    });
}

void Pushes::SendNotification(const QString& senderId, const ValueMap& arguments, const Bill& bill) const {
    CheckSize(arguments, limits::noticeBytes);
    // Must stand before the first read below, since the addressee's document is loaded on the
    // sender's bill.
    const Documents::Meter meter(documents, bill);
    const auto text = [&](const char* key) { return arguments.At(key).AsText(); };
    const Notification notification{text("title"), text("body"), text("type"), text("content")};
    // The content must be the sender's own id, so nobody can announce in another player's name.
    if ((notification.type != "message" && notification.type != "request") || notification.content != senderId) {
        throw Refusal(ErrorCode::Denied, "A player may only announce their own message or request");
    }
    const QString addresseeId = text("token");
    // Checked before the id becomes part of a document path.
    Require(IsPlainId(addresseeId), "No such player");
    const Value addressee = world.Fields({collections::users, addresseeId});
    Require(!addressee.IsNull(), "No such player");
    Require(!Lists(addressee["blockedPlayers"], senderId), "The player blocks the sender");
    CheckWords({senderId, world}, addressee, notification);
    Send(addresseeId, notification);
}

}  // namespace tavlo::server
