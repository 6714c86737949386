#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// Voice at a table travels on the signed-in connection. A channel is named by its room, and the server says who is in
// it, stamps each frame with its sender, and passes it on without reading it.
namespace tavlo::wire {

// The most that one Opus frame of 20 ms may take.
inline constexpr qsizetype maxVoiceFrameBytes = 1275;

// Answered once the joiner has heard of every member, itself last. Joining another channel leaves the first.
struct JoinVoice {
    QString channel;
};
// Answered also when there was nothing to leave.
struct LeaveVoice {};
// Sent without a reply. `frame` is the Opus packet in base64, since values carry no bytes.
struct SendVoice {
    std::int64_t sequence = 0;
    QString frame;
};

struct VoiceJoined {
    QString channel;
    QString user;
};
// About the member itself, it means that the server has put it out.
struct VoiceLeft {
    QString channel;
    QString user;
};
struct VoiceHeard {
    QString user;
    std::int64_t sequence = 0;
    QString frame;
};

QString PackVoiceFrame(const QByteArray& packet);
// Nothing for a frame that is not base64 of 1 to maxVoiceFrameBytes bytes.
std::optional<QByteArray> UnpackVoiceFrame(const QString& frame);
// The longest `frame` text that can hold a packet.
inline constexpr qsizetype maxVoiceFrameText = (maxVoiceFrameBytes + 2) / 3 * 4;

}  // namespace tavlo::wire
