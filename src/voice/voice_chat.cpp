/*
 * Ties the voice channel to the table: it joins the channel named by the room's id and keeps an
 * indicator for other participants on the tag of their seat. A join passes from the permission
 * request to the login, if one is needed, and then to the channel, while the answer travels back
 * through nested callbacks. Participants arrive separately, as signals from the voice service that
 * Start subscribes to. The callbacks hold a QPointer, because the scene may be gone before the
 * service answers.
 */
#include "voice/voice_chat.h"

#include <QPointer>

#include "core/account_state.h"
#include "core/banners.h"
#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/engine/templates.h"
#include "rooms/room_controller.h"
#include "voice/voice_participant.h"
#include "voice/voice_service.h"

namespace tavlo {

VoiceChat::VoiceChat(const VoiceContext& context, const Node& canvas, QString outputSourcePrefab)
    : context(context),
      canvas(canvas),
      outputSourcePrefab(std::move(outputSourcePrefab)),
      inputAudioSource(context.service, context.clock, false) {}

VoiceChat::~VoiceChat() {
    if (!subscribed) return;
    // Disconnecting comes first, so that leaving the channel cannot call slots on an object that
    // is being destroyed.
    disconnect(&context.service, nullptr, this, nullptr);
    for (auto& [userId, output] : outputSources) Discard(output);
    // Whichever way the player leaves the table, the microphone closes.
    context.service.LeaveAllChannels();
}

void VoiceChat::Start(bool online) {
    // A second call is ignored, as it would connect the signals twice and handle each participant
    // twice.
    if (!online || subscribed) return;
    subscribed = true;
    VoiceService* service = &context.service;
    connect(service, &VoiceService::ChannelLeft, this, &VoiceChat::OnChannelDisconnected);
    connect(service, &VoiceService::ParticipantAdded, this, &VoiceChat::OnParticipantAdded);
    connect(service, &VoiceService::ParticipantRemoved, this, &VoiceChat::OnParticipantRemoved);
}

void VoiceChat::JoinAudio(std::function<void(bool)> done) {
    if (!context.rooms.state.room) return;
    JoinVoiceSession([self = QPointer(this), done](bool joined) {
        if (!self) return;
        self->SetConnected(joined);
        if (done) done(joined);
    });
}

void VoiceChat::JoinVoiceSession(std::function<void(bool)> done) {
    // The join goes on while the system asks; without the microphone the player listens.
    if (!IsMicPermissionGranted()) {
        // A join that finds the round of requests used up asks for nothing and only resets the
        // count, so the join after it asks again. In both cases the joining goes on.
        if (IsPermissionsDenied()) {
            m_PermissionAskedCount = 0;
        } else {
            AskForPermissions();
        }
    }
    JoinVoiceChannel(std::move(done));
}

void VoiceChat::JoinVoiceChannel(std::function<void(bool)> done) {
    // The room must exist here, which JoinAudio has checked. Its id is copied now, so a slow login
    // still joins the channel the player asked for, even if the room has changed since.
    const QString channel = context.rooms.state.room->id;
    const auto join = [self = QPointer(this), channel, done] {
        if (!self) return;
        self->context.service.JoinChannel(channel, [self, done](const Error& error) {
            if (!self) return;
            // A failure without a message, such as a join cancelled by a leave, shows no banner
            // but still reaches `done` as false.
            if (!error.message.isEmpty()) {
                TAVLO_LOG("VOICE") << "Error joining voice channel: " << error.message;
                self->context.banners.ShowBanner({error.message, error.message});
            }
            done(!error);
        });
    };
    if (context.service.LoggedIn()) return join();
    context.service.LoginToVoiceService(true, [self = QPointer(this), join, done](bool loggedIn) {
        if (!self) return;
        if (loggedIn) return join();
        TAVLO_LOG("VOICE") << "The voice login failed";
        self->context.banners.ShowBanner({"Voice Login Failed.", "Voice Login Failed."});
        done(false);
    });
}

void VoiceChat::LeaveVoice() {
    SetConnected(false);
    // The player counts as disconnected at once, but the mute goes back on only when the leave has
    // been handled, ready for the next join to lift it.
    context.service.LeaveAllChannels([self = QPointer(this)] {
        if (self && !self->inputAudioSource.Muted()) self->inputAudioSource.ToggleMute();
    });
}

void VoiceChat::OnChannelDisconnected(const QString&) {
    SetConnected(false);
    ClearSpeakers();
}

void VoiceChat::OnParticipantAdded(VoiceParticipant* participant) {
    if (!context.rooms.state.room) return;
    const QString& name = participant->userId;
    const int seatIndex = SeatIndexOf(name);
    // Somebody without a seat in the current room gets no indicator. This holds for the player
    // too, who then stays muted and gets no Joined signal.
    if (seatIndex < 0) {
        TAVLO_LOG("VOICE") << "Attempted to add a non-existing player (" << name << ") (" << name << ")";
        return;
    }
    if (participant->own) {
        inputAudioSource.Setup(*participant);
        context.rooms.writer.UpdateComm(Value("v" + context.account.GetUserId()));
        // The join itself unmutes the player, never the notice that anybody in the room could write.
        context.banners.ShowBanner({"Connected to voice successfully", "تم التوصيل بالمايك بنجاح"});
        if (inputAudioSource.Muted()) inputAudioSource.ToggleMute();
        emit Joined();
        return;
    }

    // A new user gets an empty entry here, while one who is already shown keeps the item and
    // source, which are only set up again below. When the item is missing, Discard clears any
    // source left in the entry before a new pair is made.
    Output& output = outputSources[name];
    if (!output.item) {
        Discard(output);
        output.source = std::make_unique<VoiceSource>(context.service, context.clock, true);
        output.item = context.templates.Instantiate(outputSourcePrefab, canvas.FindDescendant("Voices"),
                                                    {{"source", QVariant::fromValue(output.source.get())}});
    }
    // The seat index is the room's own numbering, and FixTurn turns it into the position that
    // names the player's tag. The log gives both, as p and w.
    const int position = context.rooms.seats.FixTurn(Seat(seatIndex));
    TAVLO_LOG("VOICE") << "p=" << seatIndex << " w=" << position << " id=" << name << " name=" << name;
    output.item.SetParent(ExtraOf(seatIndex), Node::Keep::LocalPlace);
    output.source->Setup(*participant);
}

void VoiceChat::OnParticipantRemoved(VoiceParticipant* participant) {
    // The player's own source is a member that QML holds as a constant property, so it is detached
    // rather than destroyed.
    if (participant->own) return inputAudioSource.UnSetup();
    const auto found = outputSources.find(participant->userId);
    if (found == outputSources.end()) {
        TAVLO_LOG("VOICE") << "Trying to remove a participant that has no roster item.";
        return;
    }
    Discard(found->second);
    outputSources.erase(found);
}

void VoiceChat::ClearSpeakers() {
    for (auto& [userId, output] : outputSources) Discard(output);
    outputSources.clear();
    inputAudioSource.UnSetup();
}

void VoiceChat::RepositionSpeakers() {
    if (!context.rooms.state.room) return;
    for (auto entry = outputSources.begin(); entry != outputSources.end();) {
        const int seatIndex = SeatIndexOf(entry->first);
        // Whoever has lost their seat loses the indicator here, even if still in the channel. When
        // the service later reports them removed, OnParticipantRemoved finds no entry and only
        // logs it.
        if (entry->second.item && seatIndex >= 0) {
            entry->second.item.SetParent(ExtraOf(seatIndex), Node::Keep::LocalPlace);
            ++entry;
        } else {
            Discard(entry->second);
            // Erasing returns the next entry, so the iterator is advanced by hand only in the
            // other branch.
            entry = outputSources.erase(entry);
        }
    }
}

VoiceSource* VoiceChat::OutputSource(const QString& userId) const {
    const auto found = outputSources.find(userId);
    return found == outputSources.end() ? nullptr : found->second.source.get();
}

void VoiceChat::SetConnected(bool connected) {
    if (voiceConnected == connected) return;
    voiceConnected = connected;
    emit connectedChanged();
}

int VoiceChat::SeatIndexOf(const QString& userId) const {
    const RoomPtr room = context.rooms.state.room;
    // Without a room or a user id the answer is -1, and callers treat any negative index as not
    // seated.
    return room && !userId.isEmpty() ? SeatOf(room->seats, userId).Index() : -1;
}

Node VoiceChat::ExtraOf(int seatIndex) const {
    const int position = context.rooms.seats.FixTurn(Seat(seatIndex));
    // Position 2, for example, leads to "plr2/extra" under "PlayerTags".
    return canvas.FindDescendant("PlayerTags").Find(QString("plr%1/extra").arg(position));
}

// The item goes first, since it shows the source.
void VoiceChat::Discard(Output& output) {
    output.item.DestroyImmediate();
    output.item = {};
    output.source.reset();
}

// Where the system asks for Bluetooth as well, it is asked for at the second join, and the cycle restarts after.
bool VoiceChat::NeedsBluetooth() const { return !context.device.HasPermission(Permission::Bluetooth); }

bool VoiceChat::IsMicPermissionGranted() const {
    // A missing Bluetooth permission alone makes this false, so the request cycle also runs for a
    // player who has already allowed the microphone.
    return context.device.HasPermission(Permission::Microphone) && !NeedsBluetooth();
}

void VoiceChat::AskForPermissions() {
    const Permission permission =
        m_PermissionAskedCount == 1 && NeedsBluetooth() ? Permission::Bluetooth : Permission::Microphone;
    ++m_PermissionAskedCount;
    context.device.RequestPermission(permission);
}

// With Bluetooth already allowed, the first join asks for the microphone and the second, if that
// was refused, finds the count at 1 and resets it. With Bluetooth missing throughout, the joins
// ask for the microphone, then for Bluetooth, and the third finds 2 and resets.
bool VoiceChat::IsPermissionsDenied() const { return m_PermissionAskedCount == (NeedsBluetooth() ? 2 : 1); }

}  // namespace tavlo
