/*
 * Warns of a poor connection and leads a dropped player back to the cached room. Two signals feed
 * the warning: a change of the device's reachability, and ping updates, where a ping of zero
 * counts as lag. On the way back a join is sent, and a timer started beside it checks whether the
 * room is being listened to, whatever the join has answered by then.
 */
#include "screens/table/connection/connection_watch.h"

#include "core/banners.h"
#include "platform/device/device.h"
#include "rooms/room_controller.h"
#include "screens/shared/dialogs/dialogs.h"
#include "screens/table/screen_context.h"
#include "screens/table/table_navigation.h"
#include "ui/audio/audio_manager.h"

namespace tavlo {
namespace {

constexpr double lagWarningSeconds = 1;
constexpr double rejoinSeconds = 2;

}  // namespace

ConnectionWatch::ConnectionWatch(const ScreenContext& context) : context(context), routines(context.clock) {
    connect(&context.device, &Device::ReachabilityChanged, this, &ConnectionWatch::warningChanged);
    connect(&context.rooms.time, &ServerTime::PingUpdated, this, &ConnectionWatch::OnPingUpdated);
}

void ConnectionWatch::ShowConnectionLost() {
    Reconnect();
    // Timed from the sending of the join, not from its answer, so a join that never answers still
    // ends in the report after two seconds.
    routines.Invoke([this] { ReportIfStillLost(); }, rejoinSeconds);
}

void ConnectionWatch::Reconnect() {
    context.banners.ShowBanner({"Reconnecting to the server", "جاري اعادة التوصيل بالسيرفر"});
    context.audio.PlaySound("Click");
    context.dialogs.blocker.SetActive(true);

    const auto answered = [this](const Error& error, const QString&) {
        context.dialogs.blocker.SetActive(false);
        if (!error) return context.navigation.NavigateTo("HUD");
        context.banners.ShowBanner(
            {"Please try again\n(match may have ended)", "الرجاء اعادة المحاولة\n(ربما انتهت المباراة)"});
    };
    // A seat that still holds the player's id is theirs again.
    context.rooms.joiner.JoinRoom(context.state.cachedRoomId, Seat::None(), nullptr, {this, answered});
}

bool ConnectionWatch::Warns() const { return context.state.online && (lagging || !context.device.Reachable()); }

void ConnectionWatch::OnPingUpdated() {
    // The earlier timer must go first, or it would clear a newer lag too soon: with zero pings at
    // 0 and 0.6 seconds the warning lasts until 1.6, not 1.
    lagWarning.Stop();
    SetLagging(context.rooms.time.ping() == 0);
    if (lagging) lagWarning = routines.Invoke([this] { SetLagging(false); }, lagWarningSeconds);
}

void ConnectionWatch::SetLagging(bool value) {
    lagging = value;
    emit warningChanged();
}

void ConnectionWatch::ReportIfStillLost() {
    // A join that has been answered has already returned to the table; only its first snapshot is outstanding.
    if (context.rooms.listener.Listening()) return;
    context.banners.ShowBanner({"Please rejoin to continue playing", "الرجاء اعادة التوصيل لمواصلة اللعب"});
    context.navigation.NavigateTo("Connection Lost");
    emit StillLost();
}

}  // namespace tavlo
