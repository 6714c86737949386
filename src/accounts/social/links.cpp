/*
 * Shares links to rooms and recordings, and takes the player to the table that a link or an
 * invitation names. An opened link is reduced to a room id, checked in FollowRoomId, and held by a
 * routine until the account is there. From there the player either joins directly or, when already
 * at a table, goes through SwitchTables, which reads the new room, leaves the old one and then
 * joins. JoinStarted is emitted before the work begins, and the failures after it end in
 * JoinFailed.
 */
#include "accounts/social/links.h"

#include "accounts/title_catalogue.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "core/ids.h"
#include "core/texts/stored_language.h"
#include "platform/device/device.h"
#include "rooms/room_controller.h"
#include "rooms/room_paths.h"

namespace tavlo {
namespace {

constexpr double launchLinkDelay = 2;
constexpr Duration accountPatience = Seconds(10);

const Text invalidLink{"Invalid link", "الرابط تالف"};

struct Caption {
    Text title;
    Text prefix;
};

Caption CaptionOf(bool isRecording, const QString& roomName) {
    if (isRecording) {
        return {{"Match Recording", "تسجيل مباراة"}, {"Watch this match recording: ", "شاهد تسجيل مباراة هذه من: "}};
    }
    // An unnamed room has an empty caption, so the link is shared bare. Recordings have returned
    // above and keep their caption whatever the name.
    if (roomName.isEmpty()) return {};
    return {{"Match Invitation", "دعوة مباراة"},
            Text{"Join my room \"%1\" at: ", "إنضم الى غرفتي \"%1\" من: "}.Arg(roomName)};
}

// In both forms a letter that says what kind of link it is comes before the id: ".../rID" and "...?room=rID".
QString RoomIdOf(const QString& link) {
    const QUrl url(link, QUrl::StrictMode);
    // A link that is malformed or lacks a scheme gives an empty id, which FollowRoomId then turns
    // away by its length.
    if (!url.isValid() || url.isRelative()) return {};
    const QString query = url.query(QUrl::FullyEncoded);
    // For ".../rAB12" the last path section is "rAB12", for "?room=rAB12" it is what follows the
    // first "=", and mid(1) leaves "AB12" in both cases. Further parameters would stay attached to
    // the id.
    return (query.contains("room") ? query.section('=', 1) : link.section('/', -1)).mid(1);
}

}  // namespace

Links::Links(const AccountsContext& context, const TitleCatalogue& title, RoomController& rooms)
    : context(context), title(title), rooms(rooms), routines(context.clock) {
    // Covers links opened while the game runs. The one that launched it is taken from the device
    // facts below and followed after a delay.
    connect(&context.device, &Device::LinkOpened, this, &Links::HandleDeepLink);
    if (const QString link = context.device.Facts().launchLink; !link.isEmpty()) {
        routines.Invoke([this, link] { HandleDeepLink(link); }, launchLinkDelay);
    }
}

QString Links::RoomLink(const QString& id) const { return title.roomsBaseLink + id; }

void Links::ShareRoomLink(const QString& id, const QString& name) {
    if (!IsSafeId(id)) return context.banners.ShowBanner(invalidLink);
    ShareLink(RoomLink(id), false, name);
}

void Links::ShareRecordingLink(const QString& id, const QString& name) {
    if (!IsSafeId(id)) return context.banners.ShowBanner(invalidLink);
    ShareLink(title.recordingsBaseLink + id, true, name);
}

void Links::ShareLink(const QString& link, bool isRecording, const QString& roomName) {
    const Language language = StoredLanguage(context.prefs);
    const Caption caption = CaptionOf(isRecording, roomName);
    context.banners.ShowBanner({"Link copied \n You can share it", "تم نسخ الرابط بنجاح \n يمكنك مشاركته"});
    context.device.Share(caption.prefix.In(language) + link, caption.title.In(language));
    context.device.SetClipboard(link);
}

void Links::HandleDeepLink(const QString& url) {
    if (!url.isEmpty()) FollowRoomId(RoomIdOf(url));
}

void Links::FollowRoomId(const QString& id) {
    // Despite the constant's name the length must match exactly, so a shorter id is refused as
    // well. The id becomes part of a realtime path later, hence the second check.
    if (id.size() != room_id_max_length || !IsSafeId(id)) return context.banners.ShowBanner(invalidLink);
    context.banners.ShowBanner({"Joining room from link...", "سيتم نقلك الي الغرفة في لحظات..."});
    emit JoinStarted();
    routines.Start(WaitForAccountAndJoin(id, Seat::None()));
}

// Join does not emit JoinStarted itself, so it is done here, just as FollowRoomId does before its
// wait.
void Links::AcceptInvitation(const QString& roomId) {
    emit JoinStarted();
    Join(roomId, Seat::None(), false);
}

bool Links::HasAccount() const { return rooms.presence.presenceCheckAttached() && context.account.myAccount(); }

// The parameters are taken by value because the routine outlives the call that started it, and
// references would dangle after the first co_await.
Routine Links::WaitForAccountAndJoin(QString tableId, Seat seat) {
    const Duration deadline = context.clock.Now() + accountPatience;
    while (!HasAccount() && context.clock.Now() < deadline) co_await NextFrame();

    // The wait ends either way, so the account is tested again to tell success from a timeout of
    // 10 seconds. An account alone is not enough, as the device must also be reachable.
    if (!HasAccount() || !context.device.Reachable()) {
        context.banners.ShowBanner(
            {"Please check your internet connection and try again", "الرجاء التأكد من اتصال الشبكة و اعادة المحاولة"});
        emit JoinFailed(false);
    } else if (rooms.listener.Listening()) {
        SwitchTables(tableId, seat);
    } else {
        Join(tableId, seat, false);
    }
}

// The other room is looked at first, so that an old link does not cost the player their place.
void Links::SwitchTables(const QString& tableId, Seat seat) {
    // The result of leaving is ignored and the join is tried regardless. It passes true, so a
    // failure from here on reports that the old table was left.
    const auto left = [this, tableId, seat](const Error&) { Join(tableId, seat, true); };
    const auto looked = [this, left](const Error& error, const Value& room) {
        // Nothing has been left yet at this point, hence false: the player is still at the old
        // table.
        if (error || room.IsNull()) return ReportFailedJoin(false);
        rooms.joiner.LeaveRoom({this, left});
    };
    context.realtime.Read(RoomPath(tableId), {this, looked});
}

void Links::Join(const QString& tableId, Seat seat, bool leftTable) {
    // `leftTable` plays no part in joining; it is carried along only for the failure signal.
    const auto answered = [this, leftTable](const Error& error, const QString&) {
        if (error) return ReportFailedJoin(leftTable);
        // The room's first snapshot is yet to come. Whatever table is on screen must make way for it.
        rooms.state.forceReloadScene = true;
    };
    rooms.joiner.JoinRoom(tableId, seat, {}, {this, answered});
}

void Links::ReportFailedJoin(bool leftTable) {
    emit JoinFailed(leftTable);
    context.banners.ShowBanner(
        {"Join room failed\n(maybe the room was deleted)", "فشل دخول الغرفة\n(ربما الدعوة قديمة)"});
}

}  // namespace tavlo
