/*
 * Assembles the context that the account services share, builds the services on it, connects their
 * signals and starts them.
 */
#include "accounts/user_manager.h"

#include "platform/cloud/cloud.h"
#include "platform/device/device.h"
#include "rooms/room_controller.h"

namespace tavlo {
namespace {

AccountsContext ContextOf(Cloud& cloud, const RoomController& rooms) {
    // Rules, account, device, banners, preferences and clock are the ones the rooms use, so both
    // sides work on the same account state. The list below is positional and must follow the
    // fields of AccountsContext.
    const RoomsContext& below = rooms.context;
    return {below.rules,     below.account, cloud.auth,   cloud.documents, cloud.realtime, cloud.functions,
            cloud.messaging, rooms.time,    below.device, below.banners,   below.prefs,    below.clock};
}

}  // namespace

UserManager::UserManager(Cloud& cloud, RoomController& rooms, TitleCatalogue title, const QString& pictureHost)
    : context(ContextOf(cloud, rooms)),
      title(std::move(title)),
      remote(cloud.config, context.account),
      history(context, rooms.history),
      images(context.device, context.clock, pictureHost),
      analytics(cloud.analytics),
      social(*this, rooms) {
    QObject::connect(&rooms.presence, &Presence::SuspiciousActivityDetected, &session,
                     &AccountSession::SuspiciousActivityDetected);
    QObject::connect(&context.device, &Device::Quitting, &session, [this] { session.StopListeners(true); });
    QObject::connect(&session, &AccountSession::Resumed, &remote, &RemoteConfiguration::FetchRemoteConfig);

    remote.ConfigRemoteConfig(context.device.Facts().version);
    leaderboards.FetchLeaderboardCompact();
    // Comes after the connections here and in Social, so that signals caused by this check find
    // their receivers.
    session.CheckBackendAuth();
}

}  // namespace tavlo
