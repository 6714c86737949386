/*
 * Compares two states of a room and reports one piece of news. A change in the number of users
 * comes first, then the first seat whose holder changed; reservations are noted on the way. The
 * viewer's own moves set flags but bring no banner.
 */
#include "screens/table/room/room_news.h"

#include "core/texts/markup.h"

namespace tavlo {
namespace {

Text About(const User& user, const Text& event) { return event.Arg(markup::Escape(user.handle)); }

// About the first user of `fuller` whom `other` lacks.
RoomNews DoorNews(const Room& fuller, const Room& other, const QString& viewerId, const Text& event) {
    // Somebody is always found, provided each user is listed once: the fuller room has more users,
    // so one of them is missing from the other.
    const User& user = **std::ranges::find_if(fuller.users, [&](const UserPtr& u) { return !other.FindUser(u->id); });
    if (user.id == viewerId) return {.peopleChanged = true};
    return {.peopleChanged = true, .banner = About(user, event)};
}

RoomNews SeatNews(const UserPtr& before, const UserPtr& now, const QString& viewerId) {
    // Called only for a seat whose holder changed, so at most one of the two is null. If one
    // player replaced another, the news is about the new one.
    const User& user = now ? *now : *before;
    if (user.id == viewerId) return {.peopleChanged = true, .viewerMoved = true};
    // One who left before this table saw him is known by his id alone.
    if (user.handle.isEmpty()) return {.peopleChanged = true};
    const Text event =
        now ? Text{"%1 sat at the table", "جلس %1 في الطاولة"} : Text{"%1 left their seat", "غادر %1 مقعده"};
    return {.peopleChanged = true, .banner = About(user, event)};
}

}  // namespace

RoomNews CompareRooms(const Room& before, const Room& now, const QString& viewerId) {
    if (now.users.size() < before.users.size())
        return DoorNews(before, now, viewerId, {"%1 left the room", "خرج %1 من الغرفة"});
    if (now.users.size() > before.users.size())
        return DoorNews(now, before, viewerId, {"%1 entered the room", "دخل %1 الغرفة"});

    RoomNews news;
    for (const Seat seat : allSeats) {
        // Returns at once, so a changed holder replaces what was noted about reservations at
        // earlier seats.
        if (!SameUser(before.Holder(seat), now.Holder(seat)))
            return SeatNews(before.Holder(seat), now.Holder(seat), viewerId);
        if (SameUser(before.reservations[seat], now.reservations[seat])) continue;
        news.peopleChanged = true;
        // A new reservation ends the search with its banner, while a lifted one only marks the
        // change and lets the later seats be compared.
        if (const UserPtr& reserved = now.reservations[seat]) {
            news.banner = About(*reserved, {"%1 has been reserved a seat", "تم حجز مقعد ل%1 في الطاولة"});
            break;
        }
    }
    return news;
}

}  // namespace tavlo
