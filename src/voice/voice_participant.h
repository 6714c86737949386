#pragma once

#include <QObject>

namespace tavlo {

// Somebody in the table's voice channel, as the voice service reports them. Known by user id only.
class VoiceParticipant : public QObject {
    Q_OBJECT

public:
    VoiceParticipant(QString userId, bool own) : userId(std::move(userId)), own(own) {}

    const QString userId;
    // The player on this device.
    const bool own;

    // For the player, the microphone is muted for everybody; for another, only this device stops playing them.
    bool LocalMute() const { return localMute; }
    bool SpeechDetected() const { return speech; }

signals:
    void SpeechChanged();

private:
    friend class VoiceService;

    // The player's own joins muted, and is unmuted when the join is made.
    bool localMute = own;
    bool speech = false;
};

}  // namespace tavlo
