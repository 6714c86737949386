/*
 * Sends friends an invitation to the table or, when the viewer is only watching, the recording of
 * the match, both from one panel. Opening it stores what a picked friend and the link should do,
 * so Pick and ShareLink need not know which case it is. Two records matter: sent marks the friends
 * picked since the panel opened, while invitedFriends also holds those invited in other ways and
 * leaves them out of the next list. Changes to the list end in Refresh, which builds the rows.
 */
#include "screens/table/invite/table_invitations.h"

#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "core/ranks.h"
#include "core/texts/markup.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "rooms/table_state.h"
#include "screens/shared/write_failed.h"
#include "screens/table/screen_context.h"
#include "screens/table/table_navigation.h"
#include "ui/audio/audio_manager.h"

namespace tavlo {
namespace {

const QString panelName = QStringLiteral("Share");
const QString qrPanelName = QStringLiteral("QR Panel");

const Text invitationSent{"Invitation sent", "تم ارسال الدعوة"};
const Text invitationsSent{"Invitations sent", "تم ارسال الدعوات"};

// Free first, then offline, then at a table; the most recently seen first within each.
std::pair<int, qint64> Nearness(const User& user, const AccountState& account) {
    // A room outranks being online, so a friend at a table comes last even when online. The time
    // is negated because the sort ascends: friends last seen at 2000 and 1000 give -2000 before
    // -1000.
    const int group = !account.RoomOf(user).isEmpty() ? 2 : account.IsOnline(user) ? 0 : 1;
    return {group, -ToUnixMs(account.LastSeen(user))};
}

}  // namespace

TableInvitations::TableInvitations(const ScreenContext& context) : context(context) {
    // Both signals rebuild the rows but do not sort them, so friends keep their places when
    // somebody's presence changes.
    connect(&context.account, &AccountState::AccountChanged, this, &TableInvitations::Refresh);
    connect(&context.account, &AccountState::PresenceChanged, this, &TableInvitations::Refresh);
}

void TableInvitations::OpenInvitationMenu() {
    if (!context.state.room) return;
    if (!context.state.isWatching) {
        return Share([this](const User& user) { Invite(user.id); },
                     [this] {
                         context.audio.PlaySound("Click");
                         ShareTableLink();
                     });
    }
    TAVLO_DEBUG() << "[SHARE] recording of room " << context.state.room->id;
    Share(std::bind_front(&TableInvitations::SendRecording, this));
}

void TableInvitations::Share(std::function<void(const User&)> onClick, std::function<void()> onLink) {
    onPicked = std::move(onClick);
    onLinkWanted = std::move(onLink);
    sent.clear();
    searchText.clear();
    listed = Uninvited();
    // Sorted by nearness only here, on opening; friends with equal keys stay in the account's
    // order.
    std::ranges::stable_sort(listed, {}, [&](const User& user) { return Nearness(user, context.account); });
    context.navigation.NavigateTo(panelName);
    Refresh();
}

void TableInvitations::Invite(const QString& friendId) {
    const auto answered = [this](const Error& error) {
        context.banners.ShowBanner(error ? writeFailed : invitationSent);
    };
    SendInvitation(friendId, {this, answered});
}

// The panel invites without a seat; the seat menu offers the seat that it filled.
void TableInvitations::SendInvitation(const QString& friendId, Done done, Seat offered) {
    // Noted on sending, not on the answer, so Uninvited leaves the friend out at once.
    invitedFriends << friendId;
    const RoomPtr room = context.state.room;
    context.users.social.sender.SendChatMessageTransaction(friendId, Invitation::Content(room->id, room->name, offered),
                                                           messageTypes::invite, true, std::move(done));
}

void TableInvitations::SeatChosen(const QString& userId, Seat seat) {
    if (invitedFriends.contains(userId)) return;
    invitedFriends << userId;
    const RoomPtr room = context.state.room;
    const UserPtr me = context.account.myAccount();
    if (!room || !me || room->FindUser(userId)) return;
    if (std::ranges::none_of(me->friends, [&](const User& user) { return user.id == userId; })) return;
    const auto answered = [this](const Error& error) {
        if (error) context.banners.ShowBanner(writeFailed);
    };
    SendInvitation(userId, {this, answered}, seat);
}

void TableInvitations::SendRecording(const User& user) {
    const auto answered = [this](const Error& error) {
        if (error) context.banners.ShowBanner(writeFailed);
    };
    const QString content =
        SharedRecording::Content(context.state.room->name, context.state.room->id, context.account.GetUserId());
    context.users.social.sender.SendChatMessageTransaction(user.id, content, messageTypes::recording, true,
                                                           {this, answered});
}

void TableInvitations::InviteAll() {
    if (!context.state.room || context.state.isWatching) return;
    const std::vector<User> uninvited = Uninvited();
    // With nobody left to invite, no answer would come to show the banner, so it is shown now.
    if (uninvited.empty()) context.banners.ShowBanner(invitationsSent);

    struct Tally {
        std::size_t answers = 0;
        bool failed = false;
    };
    // Shared by the answers, which may come after this call has returned, so that one banner
    // speaks for them all. With three friends and one failure, the first two answers are only
    // counted and the third shows the failure, whichever of them it was.
    const auto tally = std::make_shared<Tally>();
    const auto answered = [this, tally, count = uninvited.size()](const Error& error) {
        tally->failed |= bool(error);
        if (++tally->answers == count) context.banners.ShowBanner(tally->failed ? writeFailed : invitationsSent);
    };
    for (const User& user : uninvited) SendInvitation(user.id, {this, answered});
    listed.clear();
    Refresh();
}

void TableInvitations::ShareSearchOnChanged(const QString& text) {
    searchText = text;
    // Matches move to the front and nobody is dropped; both parts keep their order. Searching for
    // "ro" turns rook, moon, rose into rook, rose, moon.
    std::ranges::stable_partition(listed,
                                  [&](const User& user) { return user.handle.contains(text, Qt::CaseInsensitive); });
    Refresh();
}

void TableInvitations::Pick(const QString& friendId) {
    const auto user = std::ranges::find(listed, friendId, &User::id);
    if (user == listed.end() || sent.contains(friendId) || !onPicked) return;
    sent << friendId;
    // A copy, since Refresh replaces the list that the iterator points into, and an account signal
    // may call it while the handler runs.
    onPicked(User(*user));
    Refresh();
}

void TableInvitations::ShareLink() {
    if (onLinkWanted) onLinkWanted();
}

void TableInvitations::ShareTableLink() {
    if (const RoomPtr room = context.state.room) context.users.social.links.ShareRoomLink(room->id, room->name);
}

void TableInvitations::ShowQr() {
    const RoomPtr room = context.state.room;
    if (!room || context.state.isWatching) return;
    // Set and announced before the panel opens, so that it shows this room's code from the start.
    tableLink = context.users.social.links.RoomLink(room->id);
    emit qrChanged();
    context.navigation.NavigateTo(qrPanelName);
}

void TableInvitations::Refresh() {
    const UserPtr me = context.account.myAccount();
    // Without an account the list must be empty, for the loop below reads the friends through me
    // unchecked.
    if (!me) listed.clear();
    const auto friendCount = me ? me->friends.size() : 0;
    canInviteAll = !context.state.isWatching && std::size_t(invitedFriends.size()) != friendCount;

    // Former friends go; the others keep their place, with what their profile says now.
    std::vector<User> current;
    // Friends made while the panel is open are not added here; Share fills the list.
    for (const User& user : listed) {
        const auto found = std::ranges::find(me->friends, user.id, &User::id);
        if (found != me->friends.end()) current.push_back(*found);
    }
    listed = std::move(current);

    std::vector<InviteRow> rows;
    const Instant now = context.clock.UtcNow();
    for (const User& user : listed) {
        // The handle is escaped, or what a player typed would be read as markup; the search still
        // compares the plain handle.
        rows.push_back({user.id, markup::Escape(user.handle), user.avatar, GetRankFromStars(user.stars),
                        PresenceStatus::Of(user, context.account, now), sent.contains(user.id)});
    }
    friends.SetRows(std::move(rows));
    emit changed();
}

std::vector<User> TableInvitations::Uninvited() const {
    const UserPtr me = context.account.myAccount();
    std::vector<User> uninvited;
    if (!me) return uninvited;
    // The result holds copies, so it stays whole when the account's friends change.
    std::ranges::copy_if(me->friends, std::back_inserter(uninvited),
                         [&](const User& user) { return !invitedFriends.contains(user.id); });
    return uninvited;
}

}  // namespace tavlo
