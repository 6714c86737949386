/*
 * Turns one speaker's packets, which may come late or out of order, into a steady run of frames
 * and plays them through OpenAL. Put files packets in the jitter buffer, and Tick, called once per
 * 20 ms, takes out one frame's worth, decodes or conceals it, and hands it to Play. OpenAL buffers
 * circulate between the source's queue and spareBuffers, so playing allocates no new ones.
 */
#include "voice/audio/voice_stream.h"

#include <AL/al.h>
#include <speex/speex_jitter.h>

#include "platform/engine/audio/audio_device.h"
#include "platform/wire/voice.h"

namespace tavlo {
namespace {

// Lost frames are made up for this long; then the speaker counts as silent.
constexpr int concealedFrames = 5;
// Beyond this much, nobody is listening and a frame is dropped rather than heard late.
constexpr ALint queuedFrames = 6;
constexpr ALsizei frameBytes = frameSamples * sizeof(std::int16_t);

// The jitter buffer counts in samples, so neighbouring sequence numbers lie exactly one frame's
// span apart.
spx_uint32_t TimestampOf(std::int64_t sequence) { return static_cast<spx_uint32_t>(sequence * frameSamples); }

}  // namespace

VoiceStream::VoiceStream(AudioDevice& device) : device(device), jitter(jitter_buffer_init(frameSamples)) {
    // Without a context the source stays 0, and Play, Stop and the destructor return early.
    // Decoding still works.
    if (!device.MakeCurrent()) return;
    alGenSources(1, &source);
    spareBuffers.resize(queuedFrames);
    alGenBuffers(queuedFrames, spareBuffers.data());
}

VoiceStream::~VoiceStream() {
    if (!source || !device.MakeCurrent()) return;
    alSourceStop(source);
    ALint queued = 0;
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    std::vector<ALuint> buffers(queued);
    // Stopping the source marks its whole queue as processed, which is what lets every buffer be
    // unqueued and then deleted.
    alSourceUnqueueBuffers(source, queued, buffers.data());
    spareBuffers.insert(spareBuffers.end(), buffers.begin(), buffers.end());
    alDeleteSources(1, &source);
    alDeleteBuffers(ALsizei(spareBuffers.size()), spareBuffers.data());
}

void VoiceStream::Put(std::int64_t sequence, const QByteArray& packet) {
    if (!VoiceDecoder::IsFrame(packet)) return;
    // The entry takes a writable pointer, which the const packet cannot give.
    QByteArray copy = packet;
    JitterBufferPacket entry{.data = copy.data(),
                             .len = static_cast<spx_uint32_t>(copy.size()),
                             .timestamp = TimestampOf(sequence),
                             .span = frameSamples,
                             .sequence = 0,
                             .user_data = 0};
    jitter_buffer_put(jitter.get(), &entry);
    speaking = true;
}

const VoiceFrame& VoiceStream::Tick() {
    if (!speaking) {
        current.fill(0);
        return current;
    }
    std::array<char, wire::maxVoiceFrameBytes> bytes{};
    JitterBufferPacket entry{
        .data = bytes.data(), .len = bytes.size(), .timestamp = 0, .span = 0, .sequence = 0, .user_data = 0};
    spx_int32_t offset = 0;
    const int got = jitter_buffer_get(jitter.get(), &entry, frameSamples, &offset);
    // The buffer's clock moves on even when nothing was found, or the next call would ask for the
    // same moment again.
    jitter_buffer_tick(jitter.get());
    std::optional<VoiceFrame> decoded;
    if (got == JITTER_BUFFER_OK) decoded = decoder.Decode(QByteArray(bytes.data(), qsizetype(entry.len)));
    if (decoded) {
        missing = 0;
        current = *decoded;
    } else if (++missing <= concealedFrames) {
        // A packet that fails to decode counts as missing too. Misses one to five are concealed;
        // the sixth ends the spurt.
        current = decoder.Conceal();
    } else {
        // The spurt is over. The next one starts afresh, with no delay left over from this one.
        speaking = false;
        missing = 0;
        jitter_buffer_reset(jitter.get());
        current.fill(0);
        return current;
    }
    // Muting comes after decoding, so the decoder and jitter buffer keep pace and an unmute
    // resumes at the present. The frame returned is silent as well, since it stands for what was
    // played.
    if (muted) {
        current.fill(0);
    } else {
        Play(current);
    }
    return current;
}

void VoiceStream::SetMuted(bool mute) {
    muted = mute;
    if (muted) Stop();
}

void VoiceStream::Play(const VoiceFrame& frame) {
    if (!source || !device.MakeCurrent()) return;
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    std::vector<ALuint> done(processed);
    alSourceUnqueueBuffers(source, processed, done.data());
    spareBuffers.insert(spareBuffers.end(), done.begin(), done.end());
    if (spareBuffers.empty()) return;

    const ALuint buffer = spareBuffers.back();
    spareBuffers.pop_back();
    alBufferData(buffer, AL_FORMAT_MONO16, frame.data(), frameBytes, Microphone::voiceRate);
    alSourceQueueBuffers(source, 1, &buffer);
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A source stops by itself when its queue runs dry, so after a gap it has to be started again.
    if (state != AL_PLAYING) alSourcePlay(source);
}

void VoiceStream::Stop() {
    if (!source || !device.MakeCurrent()) return;
    // After the stop all queued buffers count as processed, so the code below gets every one back
    // and no old sound is left for the next unmute.
    alSourceStop(source);
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    std::vector<ALuint> done(processed);
    alSourceUnqueueBuffers(source, processed, done.data());
    spareBuffers.insert(spareBuffers.end(), done.begin(), done.end());
}

void VoiceStream::Free::operator()(JitterBuffer_* buffer) const { jitter_buffer_destroy(buffer); }

}  // namespace tavlo
