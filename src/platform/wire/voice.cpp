/*
 * Turns a voice packet into base64 text and back, checking the size both before and after
 * decoding.
 */
#include "platform/wire/voice.h"

namespace tavlo::wire {

QString PackVoiceFrame(const QByteArray& packet) { return QString::fromLatin1(packet.toBase64()); }

std::optional<QByteArray> UnpackVoiceFrame(const QString& frame) {
    // Text above (1275 + 2) / 3 * 4 = 1700 characters is turned away before any decoding.
    if (frame.isEmpty() || frame.size() > maxVoiceFrameText) return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(frame.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty() || decoded.decoded.size() > maxVoiceFrameBytes) return std::nullopt;
    return decoded.decoded;
}

}  // namespace tavlo::wire
