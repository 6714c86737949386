#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace tavlo {

struct ScreenContext;

// The means of talking that the room's settings and the viewer's place leave open. The chat controls bind to it.
class CommRights : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table screen owns it")
    Q_PROPERTY(bool emoji MEMBER emoji NOTIFY changed)
    Q_PROPERTY(bool freeText MEMBER freeText NOTIFY changed)
    Q_PROPERTY(bool phrases MEMBER phrases NOTIFY changed)
    Q_PROPERTY(bool mic MEMBER mic NOTIFY changed)

public:
    explicit CommRights(const ScreenContext& context) : context(context) {}

    // Also leaves the voice channel when the microphone is not the viewer's to use.
    void OnRoomSettingsUpdated();
    // With `leaveDisabled` it is not the player's own choice, and makes no sound.
    void LeaveVoice(bool leaveDisabled);

    bool emoji = false;
    bool freeText = false;
    bool phrases = false;
    bool mic = false;

signals:
    void changed();
    // Sent whether or not the viewer is in the channel.
    void VoiceLeft();

private:
    const ScreenContext& context;
};

}  // namespace tavlo
