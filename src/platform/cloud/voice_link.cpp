#include "platform/cloud/voice_link.h"

#include "platform/base/log.h"
#include "platform/cloud/auth.h"
#include "platform/cloud/connection.h"

namespace tavlo {

VoiceLink::VoiceLink(Connection& connection, const Auth& auth, Clock& clock)
    : connection(connection), auth(auth), clock(clock) {
    connect(&connection, &Connection::Heard, this, [this](const wire::ServerMessage& message) {
        if (const auto* joined = std::get_if<wire::VoiceJoined>(&message)) {
            if (state == State::Out || joined->channel != channel) return;
            announced = true;
            emit ParticipantAdded(joined->user, joined->user == this->auth.UserId());
        } else if (const auto* left = std::get_if<wire::VoiceLeft>(&message)) {
            if (state == State::Out || left->channel != channel) return;
            if (left->user == this->auth.UserId()) return End(false);
            emit ParticipantRemoved(left->user, false);
        } else if (const auto* heard = std::get_if<wire::VoiceHeard>(&message)) {
            if (state != State::Joined) return;
            if (const auto packet = wire::UnpackVoiceFrame(heard->frame)) {
                emit Heard(heard->user, heard->sequence, *packet);
            } else {
                TAVLO_DEBUG() << "[VOICE] dropped a malformed frame from " << heard->user;
            }
        }
    });
    connect(&connection, &Connection::Lost, this, [this] {
        if (state != State::Out) End(false);
    });
    // The server has put the old user out already.
    connect(&auth, &Auth::UserChanged, this, [this] {
        if (state != State::Out) End(false);
    });
}

void VoiceLink::Join(const QString& name, Done done) {
    if (state != State::Out && name != channel) Leave();
    if (state == State::Joined) return clock.Post(this, [done] { done({}); });
    state = State::Joining;
    channel = name;
    const int mine = ++attempt;
    connection.Request(wire::JoinVoice{name}, Done(this, [this, mine, done](const Error& error) {
                           if (mine != attempt) return done({ErrorCode::Conflict});
                           if (error) {
                               state = State::Out;
                               channel.clear();
                           } else {
                               state = State::Joined;
                           }
                           done(error);
                       }));
}

void VoiceLink::Leave() {
    if (state != State::Out) End(true);
}

void VoiceLink::Send(std::int64_t sequence, const QByteArray& packet) {
    if (state == State::Joined && connection.SignedIn()) {
        connection.TellDroppable(wire::SendVoice{sequence, wire::PackVoiceFrame(packet)});
    }
}

void VoiceLink::End(bool tellServer) {
    // The members come before the answer, so a join cut short may have shown some.
    const bool entered = std::exchange(announced, false) || state == State::Joined;
    const QString ended = std::exchange(channel, {});
    state = State::Out;
    ++attempt;
    if (tellServer) connection.Request(wire::LeaveVoice{}, Done());
    if (entered) emit ChannelLeft(ended);
}

}  // namespace tavlo
