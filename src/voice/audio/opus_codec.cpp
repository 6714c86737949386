/*
 * Turns frames of voice into Opus packets and back. Encoder and decoder both carry state from one
 * frame to the next, so each stream needs its own pair and its frames must pass in order. For a
 * lost packet, Conceal takes the place of Decode at that turn.
 */
#include "voice/audio/opus_codec.h"

#include <opus.h>

#include "platform/wire/voice.h"

namespace tavlo {
namespace {

constexpr int channels = 1;
// In bits per second: at 50 frames a second, about 60 bytes a frame.
constexpr opus_int32 bitRate = 24'000;

}  // namespace

VoiceEncoder::VoiceEncoder() {
    int error = OPUS_OK;
    encoder.reset(opus_encoder_create(Microphone::voiceRate, channels, OPUS_APPLICATION_VOIP, &error));
    if (error != OPUS_OK || !encoder) throw std::runtime_error("Opus has no encoder");
    opus_encoder_ctl(encoder.get(), OPUS_SET_BITRATE(bitRate));
    opus_encoder_ctl(encoder.get(), OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE));
}

QByteArray VoiceEncoder::Encode(const VoiceFrame& frame) {
    QByteArray packet(wire::maxVoiceFrameBytes, Qt::Uninitialized);
    const opus_int32 size = opus_encode(encoder.get(), frame.data(), frameSamples,
                                        reinterpret_cast<unsigned char*>(packet.data()), opus_int32(packet.size()));
    // Opus reports an error as a negative size, which becomes an empty packet here, and IsFrame
    // rejects that.
    packet.resize(std::max(size, 0));
    return packet;
}

void VoiceEncoder::Free::operator()(OpusEncoder* encoder) const { opus_encoder_destroy(encoder); }

VoiceDecoder::VoiceDecoder() {
    int error = OPUS_OK;
    decoder.reset(opus_decoder_create(Microphone::voiceRate, channels, &error));
    if (error != OPUS_OK || !decoder) throw std::runtime_error("Opus has no decoder");
}

bool VoiceDecoder::IsFrame(const QByteArray& packet) {
    const auto* data = reinterpret_cast<const unsigned char*>(packet.constData());
    const auto size = opus_int32(packet.size());
    // The size is tested first because Opus reads the packet's first byte. A frame is 960 samples,
    // so a 10 ms packet, which counts 480, is refused, as is a negative error code.
    return size > 0 && size <= wire::maxVoiceFrameBytes &&
           opus_packet_get_nb_samples(data, size, Microphone::voiceRate) == frameSamples;
}

std::optional<VoiceFrame> VoiceDecoder::Decode(const QByteArray& packet) {
    // Checked before decoding, so that a packet of the wrong length never touches the decoder's
    // state.
    if (!IsFrame(packet)) return std::nullopt;
    const auto* data = reinterpret_cast<const unsigned char*>(packet.constData());
    const auto size = opus_int32(packet.size());
    VoiceFrame frame{};
    if (opus_decode(decoder.get(), data, size, frame.data(), frameSamples, 0) != frameSamples) return std::nullopt;
    return frame;
}

VoiceFrame VoiceDecoder::Conceal() {
    VoiceFrame frame{};
    // Null data tells Opus that a packet was lost, and frameSamples how much sound to make up. If
    // that fails, the frame is silence.
    if (opus_decode(decoder.get(), nullptr, 0, frame.data(), frameSamples, 0) != frameSamples) frame.fill(0);
    return frame;
}

void VoiceDecoder::Free::operator()(OpusDecoder* decoder) const { opus_decoder_destroy(decoder); }

}  // namespace tavlo
