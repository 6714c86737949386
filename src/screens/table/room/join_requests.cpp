/*
 * Turns the room's pending requests into banners and, for its master, into the rows of a panel.
 * Both updates read the room afresh. An answer marks its row at once and goes to the server; only
 * a failure makes this code rebuild the list from the room.
 */
#include "screens/table/room/join_requests.h"

#include "core/banners.h"
#include "core/texts/markup.h"
#include "platform/base/log.h"
#include "rooms/room_controller.h"
#include "screens/table/screen_context.h"

namespace tavlo {
namespace {

std::vector<JoinRequestRow> Pending(const Room& room) {
    std::vector<JoinRequestRow> pending;
    for (const auto& [user, status] : room.joinRequests) {
        if (status == JoinRequest::Status::Pending) pending.push_back({user->id, user->handle, user->avatar});
    }
    return pending;
}

}  // namespace

void JoinRequests::AnnounceNew() {
    const Text news{"New join request from <b>%1</b>", "لديك طلب انضمام جديد من <b>%1</b>"};
    for (const JoinRequestRow& request : Pending(*context.state.room)) {
        // A user is announced once in the lifetime of this object, even if he asks again later.
        if (requestNotified.contains(request.userId)) continue;
        requestNotified.insert(request.userId);
        // The banner's text is markup, so a handle with "<" in it must not be read as a tag.
        context.banners.ShowBanner(news.Arg(markup::Escape(request.handle)));
    }
}

void JoinRequests::UpdateRequestsMenu() {
    const Room& room = *context.state.room;
    const bool master = context.rooms.management.IsMaster();
    std::vector<JoinRequestRow> pending = Pending(room);
    TAVLO_LOG("Tavlo") << "unhandledrequests count: " << pending.size();
    if (master) rows.SetRows(std::move(pending));
    // Rows kept from a time as master don't count for a viewer who is no longer one.
    waiting = master && room.settings.seatingPermissions == Seating::ByRequest && !room.Running() && rows.Count() > 0;
    emit changed();
}

void JoinRequests::Answer(const QString& userId, bool accept) {
    const JoinRequestRow* found = rows.Find(userId);
    if (!found || !context.state.room) return;
    // The row is changed as a copy and put back through the model, which finds it by its user id.
    JoinRequestRow row = *found;
    row.answered = true;
    rows.Put(row);

    // A request that its sender has taken back, or that the room's new master has answered, can be answered no more.
    const auto answered = [this](const Error& error) {
        if (!error) return;
        if (error.code == ErrorCode::Denied)
            context.banners.ShowBanner({"This request can't be answered now", "لا يمكن الرد على هذا الطلب الآن"});
        // The rebuilt rows are unanswered again, so a request that is still pending can be tried
        // once more. The reply may come after the room has been left, hence the check.
        if (context.state.room) UpdateRequestsMenu();
    };
    TableManagement& management = context.rooms.management;
    if (accept)
        management.AcceptJoinRequest(context.state.room->id, userId, {this, answered});
    else
        management.RejectJoinRequest(context.state.room->id, userId, {this, answered});
}

}  // namespace tavlo
