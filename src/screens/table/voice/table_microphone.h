#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "voice/voice_chat.h"

namespace tavlo {

struct ScreenContext;

// The table's microphone: the first tap joins the room's voice channel, and later ones mute and unmute the player
// for everybody at the table.
class TableMicrophone : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table screen owns it")
    Q_PROPERTY(bool interactable MEMBER interactable NOTIFY changed)
    Q_PROPERTY(tavlo::VoiceChat* chat READ Chat CONSTANT)

public:
    explicit TableMicrophone(const ScreenContext& context, const Node& canvas);

    Q_INVOKABLE void MicClicked();
    void JoinVoice();
    void JoinVoiceFinal();
    void LeaveAudioFinal();

    VoiceChat chat;

signals:
    void changed();

private:
    VoiceChat* Chat() { return &chat; }
    void SetInteractable(bool value);

    const ScreenContext& context;
    bool interactable = true;
};

}  // namespace tavlo
