/*
 * Keeps the signed-in id, the profile, the ban and the friends' presence. The setters here store
 * the new values before they emit, so a directly connected listener reads the new state. Nothing
 * here clears the suspicious flag: once it is set, further profiles are refused. Presence sits in
 * hashes keyed by user id, which the signed-in player's own user bypasses.
 */
#include "core/account_state.h"

#include "core/seat.h"
#include "platform/base/clock.h"

namespace tavlo {

AccountState::AccountState(const Clock& clock, const Settings& settings)
    : remoteSettings(settings), menuTime(clock.UtcNow()) {}

int AccountState::MAX_BOTS() const { return account && account->admin ? seatCount : 0; }

bool AccountState::IsOnline(const User& user) const { return IsMe(user) || onlineStatusDictionary.value(user.id); }

Instant AccountState::LastSeen(const User& user) const {
    return IsMe(user) ? user.fsLastSeen : lastSeenStatusDictionary.value(user.id, user.fsLastSeen);
}

QString AccountState::RoomOf(const User& user) const {
    return IsMe(user) ? QString() : roomStatusDictionary.value(user.id);
}

void AccountState::SetUserId(const QString& id) {
    // A repeated id keeps the profile and the ban, and emits nothing.
    if (id == signedInId) return;
    signedInId = id;
    isBanned = false;
    DropMyAccount();
    emit UserIdChanged();
}

void AccountState::SetMyAccount(User profile, Instant serverTime) {
    if (isSuspicious) return;
    // Must come before the next line, which moves the profile away.
    isBanned = profile.bannedUntil > serverTime;
    account = std::make_shared<const User>(std::move(profile));
    emit AccountChanged();
}

void AccountState::DropMyAccount() {
    if (std::exchange(account, nullptr)) emit AccountChanged();
}

void AccountState::FlagSuspicious() {
    if (std::exchange(isSuspicious, true)) return;
    isBanned = false;
    DropMyAccount();
    // The stored id has not changed, but GetUserId now returns an empty one, so listeners must
    // read it again.
    emit UserIdChanged();
}

void AccountState::SetRemote(RemoteSettings settings) {
    remoteSettings = std::move(settings);
    emit RemoteChanged();
}

void AccountState::SetOnline(const QString& id, bool online) {
    onlineStatusDictionary[id] = online;
    emit PresenceChanged(id);
}

void AccountState::SetLastSeen(const QString& id, Instant time) {
    lastSeenStatusDictionary[id] = time;
    emit PresenceChanged(id);
}

void AccountState::SetRoom(const QString& id, const QString& roomId) {
    roomStatusDictionary[id] = roomId;
    emit PresenceChanged(id);
}

}  // namespace tavlo
