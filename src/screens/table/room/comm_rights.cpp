/*
 * Works out from the room's settings and the viewer's seat which means of talking are open, then
 * tells the controls. Without a room or at an offline table the flags keep their last values.
 */
#include "screens/table/room/comm_rights.h"

#include "rooms/room_controller.h"
#include "screens/table/screen_context.h"
#include "ui/audio/audio_manager.h"

namespace tavlo {

void CommRights::OnRoomSettingsUpdated() {
    const RoomPtr room = context.state.room;
    if (!room || !context.state.online) return;
    const bool barred = context.state.commDisabled;
    emoji = !barred && room->settings.emoji;
    freeText = !barred && room->textChat == TextChat::Free;
    phrases = !barred && room->textChat == TextChat::Phrases;
    // A spectator holds no seat, and so gets no microphone.
    mic = room->settings.voiceChat && SeatOf(room->seats, context.rooms.seats.ViewerId()).IsValid();
    emit changed();
    if (!mic) LeaveVoice(true);
}

void CommRights::LeaveVoice(bool leaveDisabled) {
    if (!leaveDisabled) context.audio.PlaySound("Back");
    emit VoiceLeft();
}

}  // namespace tavlo
