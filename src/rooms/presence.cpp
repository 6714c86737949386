/*
 * Watches the realtime connection and announces the player whenever it comes up. Other classes ask
 * here whether the network, the account and this watch allow online tables.
 */
#include "rooms/presence.h"

#include "core/account_state.h"
#include "core/banners.h"
#include "platform/cloud/realtime.h"
#include "platform/device/device.h"
#include "rooms/room_paths.h"

namespace tavlo {

void Presence::AttachPresenceCheck() {
    const QString userId = context.account.GetUserId();
    if (userId.isEmpty()) return;
    connected = context.realtime.Listen(Realtime::connectedPath, [this, userId](const Value& isConnected) {
        // The id is the one that was signed in when the watch began; if the account has changed
        // since, nothing is announced.
        if (isConnected.AsFlag() && userId == context.account.GetUserId()) Announce(userId);
    });
}

void Presence::Announce(const QString& userId) {
    // Both disconnect actions are registered before the online mark is set, so a link that fails
    // right afterwards still has the mark replaced by the server's time.
    context.realtime.RemoveOnDisconnect(CurrentTablePath(userId));
    context.realtime.SetOnDisconnect(OnlinePath(userId), Value::ServerTime());
    const auto answered = [this](const Error& error) {
        if (error.code == ErrorCode::LockedOut) emit SuspiciousActivityDetected();
    };
    context.realtime.Set(OnlinePath(userId), true, {this, answered});
}

bool Presence::CheckNetworkReachability() const {
    if (context.device.Reachable()) return true;
    context.banners.ShowBanner({"This feature requires internet, please reconnect and try again",
                                "هذه الخاصية تتطلب وجود اتصال بالانترنت، الرجاء التوصيل و المحاولة مجددا"});
    return false;
}

bool Presence::ReadyForTables() const {
    // The network comes last because its check shows a banner; the other two refuse silently.
    return presenceCheckAttached() && context.account.myAccount() && CheckNetworkReachability();
}

}  // namespace tavlo
