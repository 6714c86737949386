#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

#include "platform/base/routine.h"
#include "voice/voice_participant.h"

namespace tavlo {

class VoiceService;

// The indicator of one participant: it lights while they speak, and shows a mark while muted. Tapping another
// player's mutes them on this device only; the player's own is the microphone, muted for everybody.
class VoiceSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The voice chat makes them")
    Q_PROPERTY(bool muted READ Muted NOTIFY changed)
    Q_PROPERTY(bool speaking MEMBER speaking NOTIFY changed)
    Q_PROPERTY(bool enabled MEMBER enabled NOTIFY changed)
    Q_PROPERTY(bool bound READ Bound NOTIFY changed)

public:
    // An indicator with a button of its own holds back taps for a moment after each.
    VoiceSource(VoiceService& service, Clock& clock, bool tappable)
        : service(service), routines(clock), tappable(tappable) {}

    void Setup(VoiceParticipant& bound);
    void UnSetup();
    Q_INVOKABLE void ToggleMute();
    // Shows speech while it is heard from an unmuted participant, and the muted mark while muted.
    void UpdateChatStateImage();

    bool Muted() const { return muted; }
    bool Bound() const { return participant != nullptr; }
    bool Speaking() const { return speaking; }
    const VoiceParticipant* Participant() const { return participant; }

signals:
    void changed();

private:
    VoiceService& service;
    Routines routines;
    QPointer<VoiceParticipant> participant;
    const bool tappable;
    bool muted = false;
    bool speaking = false;
    bool enabled = true;
};

}  // namespace tavlo
