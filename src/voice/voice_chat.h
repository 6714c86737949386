#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include <functional>
#include <map>
#include <memory>

#include "platform/engine/node.h"
#include "voice/voice_source.h"

namespace tavlo {

class AccountState;
class Banners;
class Clock;
class Device;
class RoomController;
class Templates;
class VoiceParticipant;
class VoiceService;

struct VoiceContext {
    VoiceService& service;
    RoomController& rooms;
    const AccountState& account;
    Device& device;
    Clock& clock;
    Banners& banners;
    Templates& templates;
};

// The voice chat of one table scene: its channel, named by the room, and each participant's indicator on the tag of
// the seat that they hold. Only seated players are heard, and only those who chose to be.
class VoiceChat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table screen owns it")
    Q_PROPERTY(tavlo::VoiceSource* own READ Own CONSTANT)
    Q_PROPERTY(bool connected MEMBER voiceConnected NOTIFY connectedChanged)

public:
    // Indicators are made from the template `outputSourcePrefab` under the canvas's "Voices", and moved onto
    // "PlayerTags/plr{position}/extra".
    VoiceChat(const VoiceContext& context, const Node& canvas, QString outputSourcePrefab);
    ~VoiceChat() override;

    // At an online table it follows the channel; elsewhere nobody is ever shown.
    void Start(bool online);

    // Joins the current room's channel, and tells `done` whether that worked. Without a room, nothing happens.
    void JoinAudio(std::function<void(bool)> done);
    void LeaveVoice();

    void ClearSpeakers();
    // After every room update: indicators follow their seats, and go with them.
    void RepositionSpeakers();

    void OnParticipantAdded(VoiceParticipant* participant);
    void OnParticipantRemoved(VoiceParticipant* participant);
    void OnChannelDisconnected(const QString& channel);

    // The player's own indicator, whose mute is the microphone's, for everybody at the table.
    VoiceSource* Own() { return &inputAudioSource; }
    bool Connected() const { return voiceConnected; }
    // The indicator of another participant, if shown.
    VoiceSource* OutputSource(const QString& userId) const;

signals:
    void connectedChanged();
    // The player's own participant is in: the table plays its sound.
    void Joined();

private:
    struct Output {
        std::unique_ptr<VoiceSource> source;
        Node item;
    };

    void JoinVoiceSession(std::function<void(bool)> done);
    void JoinVoiceChannel(std::function<void(bool)> done);
    void SetConnected(bool connected);
    // The seat of that user in the current room, or none.
    int SeatIndexOf(const QString& userId) const;
    Node ExtraOf(int seatIndex) const;
    static void Discard(Output& output);

    bool IsMicPermissionGranted() const;
    void AskForPermissions();
    bool IsPermissionsDenied() const;
    bool NeedsBluetooth() const;

    const VoiceContext context;
    const Node canvas;
    const QString outputSourcePrefab;
    VoiceSource inputAudioSource;
    std::map<QString, Output> outputSources;
    int m_PermissionAskedCount = 0;
    bool voiceConnected = false;
    bool subscribed = false;
};

}  // namespace tavlo
