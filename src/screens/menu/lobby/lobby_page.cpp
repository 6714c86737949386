/*
 * Shows the open rooms and lets the viewer sit down, watch, ask for a seat or, as an admin, delete
 * a room. While the page listens, each change of the listings reaches RefreshLobby, which sorts
 * the rooms, takes a cached or freshly built row for each and hands them all to the row model.
 * Taps come back with a room id, which is looked up in the rooms of the latest refresh, so a tap
 * on a room that has gone does nothing. Joining passes through the permission check first and then
 * raises the blocker until the answer comes.
 */
#include "screens/menu/lobby/lobby_page.h"

#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "core/game_rules.h"
#include "core/ranks.h"
#include "core/s.h"
#include "core/texts/markup.h"
#include "rooms/room_controller.h"
#include "screens/menu/players/player_profile_page.h"
#include "screens/menu/shell/menu_shell.h"

namespace tavlo {
namespace {

// Milliseconds, used when a room's match cannot be read; SpeedOf turns it into 0, slow.
constexpr qint64 defaultByoyomi = 15000;
constexpr qint64 speedStep = 5001;

}  // namespace

// Whole division makes the steps: 5000 / 5001 is 0 and gives 2, 5001 gives 1, and 10002 / 5001 is
// 2 and gives 0. The clamp keeps long times at 0 and negative ones at 2, so the result stays
// within 0 to 2.
int SpeedOf(qint64 byoyomi) { return 2 - static_cast<int>(std::clamp<qint64>(byoyomi / speedStep, 0, 2)); }

LobbyPage::LobbyPage(MenuShell& shell, PlayerProfilePage& profiles)
    : MenuPage(shell, "Lobby", "LobbyPanel.qml"), profiles(profiles) {
    shell.entries.Add({.place = MenuPlace::Online,
                       .order = 30,
                       .name = "Lobby",
                       .captionId = "lobby",
                       .hintId = "lobby_hint",
                       .glyph = "table_restaurant"});
    connect(&context.rooms.listings, &Listings::LobbyChanged, this, &LobbyPage::RefreshLobby);
}

// Also runs when a dialog above the lobby closes. The spinner is set before listening starts, so
// that rows or a failure that follow replace it and not the other way round.
void LobbyPage::OnOpened() {
    rows.SetLoading();
    if (!context.rooms.listings.ListenToLobby()) rows.SetFailed();
}

void LobbyPage::OnLeft(const QString& newTop) {
    // Its own dialogs, the profile card among them, keep it listening.
    if (newTop != "PlayerProfile" && newTop != "Confirmation") context.rooms.listings.StopLobbyListener();
}

// The sort key of a room: the different friends seated there, plus one if the viewer sits there
// too. With the viewer in one seat and the same friend in two others it is 1 + 1 = 2. Without an
// account every room gets 0 and the listing's own order stands.
int LobbyPage::FriendsAt(const Room& room) const {
    const auto me = context.account.myAccount();
    if (!me) return 0;
    // A friend who holds two seats counts once.
    std::array<const QString*, seatCount> counted{};
    int friends = 0;
    bool sitsHere = false;
    for (const UserPtr& user : room.seats) {
        if (!user) continue;
        // Noted before the friend test, which would skip the viewer's own seat.
        if (user->id == me->id) sitsHere = true;
        if (std::ranges::none_of(me->friends, [&](const User& each) { return each.id == user->id; })) continue;
        if (std::ranges::any_of(counted.begin(), counted.begin() + friends,
                                [&](const QString* id) { return *id == user->id; }))
            continue;
        // Points at the id inside the room's user, which outlives this call; the first `friends`
        // slots are the ones in use.
        counted[friends++] = &user->id;
    }
    return friends + (sitsHere ? 1 : 0);
}

void LobbyPage::RefreshLobby(const std::vector<RoomPtr>& rooms) {
    // Kept for Listed, so that taps act on the same versions of the rooms that the rows were drawn
    // from.
    listed = rooms;
    std::vector<std::pair<int, RoomPtr>> keyed;
    keyed.reserve(rooms.size());
    for (const RoomPtr& room : rooms) keyed.emplace_back(FriendsAt(*room), room);
    // Most friends first. The sort is stable and compares the key alone, so rooms with equal keys
    // keep the order of the listings and do not jump about between refreshes.
    std::ranges::stable_sort(keyed, std::greater<>(), &std::pair<int, RoomPtr>::first);

    std::vector<LobbyRow> next;
    next.reserve(keyed.size());
    const QString userId = context.account.GetUserId();
    // Must go up before the loop: RowFor stamps each entry with this number, and the clean-up
    // below drops those with an older stamp.
    ++refreshes;
    for (const auto& [key, room] : keyed) {
        AnnounceAcceptance(*room, userId);
        next.push_back(RowFor(room));
    }
    // The rows of rooms that have gone are forgotten.
    if (decoded.size() > std::ssize(keyed))
        decoded.removeIf([&](const auto& entry) { return entry.value().refresh != refreshes; });
    rows.SetRows(std::move(next));
    // An empty lobby keeps its spinner: rooms may yet come.
    if (rows.Count() == 0) rows.SetLoading();
}

// Rebuilds the row only if the room pointer, the viewer or his admin right has changed, so a
// changed room must arrive as a new pointer to be drawn anew. The result refers into the hash,
// where a later insertion may move it; RefreshLobby copies it at once.
const LobbyRow& LobbyPage::RowFor(const RoomPtr& room) {
    const QString userId = context.account.GetUserId();
    const bool admin = context.account.myAccount() && context.account.myAccount()->admin;
    Decoded& known = decoded[room->id];
    if (known.room != room || known.userId != userId || known.admin != admin)
        known = {.room = room, .userId = userId, .admin = admin, .row = RowOf(*room, userId, admin)};
    // Stamped even when the cached row is reused, or the clean-up would drop a room that is still
    // listed.
    known.refresh = refreshes;
    return known.row;
}

LobbyRow LobbyPage::RowOf(const Room& room, const QString& userId, bool admin) const {
    // These defaults stand if reading the match throws, so one unreadable match does not keep the
    // other rooms from being listed. Its row then shows no score or mode, a slow speed and no
    // excluded seats; values read before the throw are kept.
    qint64 byoyomi = defaultByoyomi;
    MatchListing listing;
    PerSeat<bool> excluded{};
    try {
        // The listing read each room's match already, to check it.
        const std::shared_ptr<const Match> match =
            room.match ? room.match : context.s.rules.CreateMatch(Value(room.dict));
        byoyomi = match->byoyomi;
        for (const Seat seat : allSeats) excluded[seat] = match->Excluded(seat);
        listing = context.s.SetupMatchListing(*match);
    } catch (const std::exception&) {
    }
    LobbyRow row{.roomId = room.id,
                 .name = ShownRoomName(room.name),
                 .subtitle = listing.subtitle,
                 .score = listing.score.value_or(-1),
                 .mode = listing.mode.value_or(-1),
                 .speed = SpeedOf(byoyomi)};
    row.rank = GetRankFromIndex(room.settings.minRank);
    row.textChat = static_cast<int>(room.textChat);
    row.voice = room.settings.voiceChat;
    row.locked = !room.HasPermission(userId);
    row.spectate = room.settings.spectators;
    row.deletable = admin;
    // The namespace is spelled out because the member SeatOf, which draws a seat, hides the free
    // function that finds one.
    const bool sitsHere = tavlo::SeatOf(room.seats, userId).IsValid();
    row.seats.reserve(seatCount);
    for (const Seat seat : allSeats) row.seats << SeatOf(room, seat, sitsHere, excluded[seat]);
    return row;
}

// Each table once while the menu lives, however often the lobby is drawn again.
void LobbyPage::AnnounceAcceptance(const Room& room, const QString& userId) {
    const JoinRequest* request = room.FindRequest(userId);
    if (!request || request->status != JoinRequest::Status::Accepted || acceptedRooms.contains(room.id)) return;
    // Remembered by room id, since the accepted request may still be in the room at the next
    // refresh and would bring the banner up again.
    acceptedRooms.insert(room.id);
    context.banners.ShowBanner(
        Text{"Your request to join room: <b>%1</b> has been accepted", "تم قبول طلبك للإنضمام لغرفة: <b>%1</b>"}.Arg(
            markup::Escape(room.name)));
}

QVariantMap LobbyPage::SeatOf(const Room& room, Seat seat, bool sitsHere, bool excluded) const {
    static const QString labelKey = QStringLiteral("label");
    static const QString toneKey = QStringLiteral("tone");
    static const QString shownKey = QStringLiteral("shown");
    const auto look = [](const Text& label, LobbySeatTone tone, bool shown) -> QVariantMap {
        return {{labelKey, QVariant::fromValue(label)}, {toneKey, static_cast<int>(tone)}, {shownKey, shown}};
    };
    const UserPtr& user = room.Holder(seat);
    if (!user) {
        // A free seat looks the same at every table, so its map is made once and shared.
        static const std::array<std::array<QVariantMap, 2>, 2> free{{
            {look({"Select", "اختيار"}, LobbySeatTone::Sit, true),
             look({"Select", "اختيار"}, LobbySeatTone::Sit, false)},
            {look({"Empty", "فارغ"}, LobbySeatTone::Empty, true), look({"Empty", "فارغ"}, LobbySeatTone::Empty, false)},
        }};
        // The first index picks the label: "Select" for a viewer without a seat here, "Empty" for
        // one who has a seat. The second hides the seat when the match excludes it.
        return free[sitsHere][excluded];
    }
    // One who has gone out of the room keeps his seat for the count of its match.
    const UserPtr cached = user->handle.isEmpty() ? context.users.cache.GetCachedUser(user->id) : nullptr;
    const QString handle = GetFullHandle(cached ? *cached : *user);
    // The first match wins. A viewer's own kept seat is therefore Mine even after he has left it,
    // and Gone is left for other people whose seat is held but no longer occupied.
    const LobbySeatTone tone = user->isRobot                             ? LobbySeatTone::Robot
                               : user->id == context.account.GetUserId() ? LobbySeatTone::Mine
                               : !room.seats[seat]                       ? LobbySeatTone::Gone
                                                                         : LobbySeatTone::Player;
    return look({handle, handle}, tone, !excluded);
}

RoomPtr LobbyPage::Listed(const QString& roomId) const {
    const auto found = std::ranges::find(listed, roomId, &Room::id);
    return found == listed.end() ? nullptr : *found;
}

void LobbyPage::TapRoom() {
    context.banners.ShowBanner(
        {"Tap on a seat or on the spectate button to join", "اضغط على مقعد للدخول او على زر المشاهدة"});
}

// Where seating is by request, asks instead.
bool LobbyPage::MayJoin(const Room& room) {
    const QString userId = context.account.GetUserId();
    if (room.HasPermission(userId)) return true;
    if (room.FindRequest(userId)) {
        context.banners.ShowBanner({"Join request has already been sent", "تم إرسال طلب الإنضمام بالفعل"});
    } else {
        const auto sent = [this](const Error& error) {
            context.banners.ShowBanner(error ? Text{"Join request could not be sent", "تعذر إرسال طلب الإنضمام"}
                                             : Text{"Join request has been sent", "تم إرسال طلب الإنضمام"});
        };
        context.rooms.management.SendJoinRequest(room.id, {this, sent});
    }
    return false;
}

// Blocks the menu until the answer. On success the blocker stays up, since the change of scene
// follows; on failure it must come down here or the menu would stay blocked.
void LobbyPage::Join(const Room& room, Seat seat, Text failure) {
    shell.dialogs.blocker.SetActive(true);
    const auto answered = [this, failure](const Error& error, const QString&) {
        if (!error) return;  // The table's scene is on its way.
        context.banners.ShowBanner(failure);
        shell.dialogs.blocker.SetActive(false);
    };
    context.rooms.joiner.JoinRoom(room.id, seat, Listed(room.id), {this, answered});
}

void LobbyPage::TapSeat(const QString& roomId, int seatIndex) {
    const RoomPtr room = Listed(roomId);
    const Seat seat(seatIndex);
    if (!room || !seat.IsValid()) return;
    const QString userId = context.account.GetUserId();
    // Someone else's seat opens his profile, or nothing for a robot. A free seat, or the viewer's
    // own, goes on to the join.
    if (const UserPtr& user = room->Holder(seat); user && user->id != userId) {
        if (!user->isRobot) profiles.OpenPlayerProfile(user->id);
        return;
    }
    // The network is checked first because MayJoin may itself send a request.
    if (!context.rooms.presence.CheckNetworkReachability() || !MayJoin(*room)) return;
    const bool sitsHere = tavlo::SeatOf(room->seats, userId).IsValid();
    // One who already has a seat at this table names none, whichever seat he tapped.
    Join(*room, sitsHere ? Seat::None() : seat, {"Please try again", "حاول مرة اخرى"});
}

void LobbyPage::Spectate(const QString& roomId) {
    const RoomPtr room = Listed(roomId);
    if (!room || !context.rooms.presence.ReadyForTables() || !room->settings.spectators) return;
    if (!MayJoin(*room)) return;
    Join(*room, Seat::None(), {"Failed to complete request, try again", "فشل اكمال الطلب، حاول مجددا"});
}

void LobbyPage::Delete(const QString& roomId) {
    const RoomPtr room = Listed(roomId);
    if (!room) return;
    const Text question{"Do you want to delete this room?\n(%1)", "هل تريد حذف هذه الغرفة؟\n(%1)"};
    shell.dialogs.confirmation.ShowConfirmation(question.Arg(ShownRoomName(room->name)), [this, roomId] {
        // The account may have changed while the question was open, so the admin right is read
        // again at the moment of the answer.
        const auto me = context.account.myAccount();
        if (!me || !me->admin) return;
        const auto deleted = [this](const Error& error) {
            context.banners.ShowBanner(error ? Text{"Failed to delete room", "فشل حذف الغرفة"}
                                             : Text{"Room deleted succesfully", "تم حذف الغرفة بنجاح"});
        };
        context.rooms.management.DeleteRoom(roomId, {this, deleted});
    });
}

}  // namespace tavlo
