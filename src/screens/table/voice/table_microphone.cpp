/*
 * Turns taps on the microphone into joining the voice channel or muting the player, and plays the
 * sounds and shows the banner that go with it. MicClicked picks the action, JoinVoice checks for a
 * match, and JoinVoiceFinal makes the request and blocks further taps until it is answered.
 * Changes in the voice chat and in the player's own source come out as the one signal that QML
 * listens to.
 */
#include "screens/table/voice/table_microphone.h"

#include <QPointer>

#include "core/account_state.h"
#include "core/banners.h"
#include "platform/base/log.h"
#include "platform/engine/stage.h"
#include "rooms/room_controller.h"
#include "screens/table/screen_context.h"
#include "ui/audio/audio_manager.h"

namespace tavlo {

TableMicrophone::TableMicrophone(const ScreenContext& context, const Node& canvas)
    : chat({context.voice, context.rooms, context.account, context.device, context.clock, context.banners,
            context.stage.GetTemplates()},
           canvas, "Prefabs/VoiceSource"),
      context(context) {
    // Inside the constructor the bare name would mean the parameter, hence the explicit member.
    connect(&chat, &VoiceChat::Joined, this, [this] { this->context.audio.PlaySound("Voice"); });
    connect(&chat, &VoiceChat::connectedChanged, this, &TableMicrophone::changed);
    connect(chat.Own(), &VoiceSource::changed, this, &TableMicrophone::changed);
}

void TableMicrophone::MicClicked() {
    const RoomPtr room = context.state.room;
    const bool voiceOn = room && room->settings.voiceChat;
    const bool seated = room && SeatOf(room->seats, context.account.GetUserId()).IsValid();
    TAVLO_DEBUG() << "connected=" << chat.Connected() << " voice =" << voiceOn << " seats=" << seated;
    // Checked first, so a connected player can still mute after losing the seat or after the room
    // turned voice off.
    if (chat.Connected()) return chat.Own()->ToggleMute();
    if (voiceOn && seated) JoinVoice();
}

void TableMicrophone::JoinVoice() {
    if (!context.state.match) return;
    context.audio.PlaySound("Click");
    JoinVoiceFinal();
}

void TableMicrophone::JoinVoiceFinal() {
    context.banners.ShowBanner({"Connecting voice..", "جاري توصيل الدردشة الصوتية.."});
    SetInteractable(false);
    // The answer may come after this object is gone, so it is held weakly. The result is ignored:
    // a failed attempt also makes the button usable again.
    chat.JoinAudio([self = QPointer(this)](bool) {
        if (self) self->SetInteractable(true);
    });
}

void TableMicrophone::LeaveAudioFinal() { chat.LeaveVoice(); }

void TableMicrophone::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    emit changed();
}

}  // namespace tavlo
