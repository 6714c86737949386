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
    // The player is in the channel, and heard by the others unless muted.
    Q_PROPERTY(bool connected READ Connected NOTIFY changed)
    Q_PROPERTY(bool muted READ Muted NOTIFY changed)
    Q_PROPERTY(bool speaking READ Speaking NOTIFY changed)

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
    bool Connected() const { return chat.Connected(); }
    bool Muted() { return chat.Own()->Muted(); }
    bool Speaking() { return chat.Own()->Speaking(); }
    void SetInteractable(bool value);

    const ScreenContext& context;
    bool interactable = true;
};

}  // namespace tavlo
