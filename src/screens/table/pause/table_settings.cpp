/*
 * Keeps a draft of four room settings beside the settings last seen in the room. Opening
 * "Options", a change in the room or a denied save copies the stored values over the draft. Saving
 * sends the draft, but the stored copy changes only when the room itself reports new settings.
 */
#include "screens/table/pause/table_settings.h"

#include "core/banners.h"
#include "rooms/room_controller.h"
#include "screens/table/screen_context.h"
#include "screens/table/table_navigation.h"

namespace tavlo {
namespace {

constexpr double secondsBetweenSaves = 3;

}  // namespace

TableSettings::TableSettings(const ScreenContext& context) : context(context), routines(context.clock) {
    connect(&context.navigation.navigator, &Navigator::TopChanged, this, [this](const QString& top) {
        if (top == "Options") Refill();
    });
}

void TableSettings::OnRoomSettingsUpdated() {
    const RoomPtr room = context.state.room;
    if (!room) return;
    editable = context.rooms.management.IsMaster();
    // The exchange has already put the new settings in place when Refill reads them, and hands
    // back the old ones for the comparison.
    if (std::exchange(stored, room->settings) != room->settings) Refill();
    emit changed();
}

void TableSettings::SaveTableSettings() {
    SetJustSaved(true);
    routines.Invoke([this] { SetJustSaved(false); }, secondsBetweenSaves);
    context.navigation.NavigateTo("HUD");

    // Starting from the stored settings sends the fields that this panel does not edit back
    // unchanged, as the whole set is packed into one value.
    RoomSettings settings = stored;
    settings.spectators = spectators;
    settings.emoji = emoji;
    settings.textChat = textChat;
    settings.voiceChat = voiceChat;
    // The panel goes back to what the room holds when the server keeps its settings.
    context.rooms.writer.UpdateRoom({{"h", settings.Pack()}},
                                    {this, [this](const Error& error) {
                                         // Other errors leave the draft as the host made it.
                                         if (error.code != ErrorCode::Denied) return;
                                         context.banners.ShowBanner({"The table's settings can't be changed now",
                                                                     "لا يمكن تغيير إعدادات الطاولة الآن"});
                                         Refill();
                                     }});
}

void TableSettings::Refill() {
    spectators = stored.spectators;
    emoji = stored.emoji;
    textChat = stored.textChat;
    voiceChat = stored.voiceChat;
    emit changed();
}

void TableSettings::SetJustSaved(bool value) {
    justSaved = value;
    emit changed();
}

}  // namespace tavlo
