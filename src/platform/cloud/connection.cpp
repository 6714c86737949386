/*
 * Takes a link through opening, greeting, resuming the sign-in and being ready, and starts over
 * after a random, growing wait when it is dropped. Requests are encoded at once and filed by id;
 * until the first connection is ready their frames are held, and each reply finds its entry by id.
 * One timer serves both the beat, while an attempt or connection lasts, and the wait before the
 * next attempt. Failures of the link come together in Drop, which closes it, schedules Attempt and
 * fails what is awaited.
 */
#include "platform/cloud/connection.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/wire/link.h"

namespace tavlo {
namespace {

using namespace std::chrono_literals;

// Waits are counted in beats, not read off the clock, so that a stall of this process does not condemn the link.
constexpr Duration beatInterval = 3s;
// Silence is noticed at the third beat after the last frame, which is 6 to 9 seconds when beats
// are on time.
constexpr int silentBeatsOfDeadLink = 3;
// The eleventh beat is one too many, so a request has 30 to 33 seconds.
constexpr int beatsToAnswer = 10;
// No server asks for a longer wait than an hour; a larger number is no wait that the player is told of.
constexpr std::int64_t maxWaitSeconds = 3600;

constexpr Duration firstBackOff = 250ms;
constexpr Duration longestBackOff = 8s;
constexpr double leastShareOfBackOff = 0.5;

Error OfflineError() { return {ErrorCode::Offline, "No connection to the server"}; }

bool EndsSignIn(ErrorCode code) {
    return code == ErrorCode::InvalidToken || code == ErrorCode::UserNotFound || code == ErrorCode::UserDisabled;
}

}  // namespace

Connection::Connection(Link& link, Clock& clock, Random& random, QString title)
    : link(link), clock(clock), random(random), title(std::move(title)), backOff(firstBackOff) {
    connect(&link, &Link::Opened, this, &Connection::Greet);
    connect(&link, &Link::Received, this, &Connection::Receive);
    connect(&link, &Link::Closed, this, &Connection::Drop);
    Attempt();
}

Connection::~Connection() { link.Close(); }

wire::RequestId Connection::Request(wire::Operation operation, Callback<Value> answer) {
    const wire::RequestId id = ++lastId;
    const QByteArray frame = wire::Encode(wire::Request{id, std::move(operation)});
    if (frame.size() > wire::maxRequestBytes) {
        FailSoon(std::move(answer), {ErrorCode::BadRequest, "The request is too large"});
    } else if (state == State::Down) {
        FailSoon(std::move(answer), OfflineError());
    } else {
        // Filed before it is sent, so that the reply finds its entry however soon it comes.
        awaited.emplace(id, Awaited{std::move(answer)});
        Up() ? link.Send(frame) : held.push_back(frame);
    }
    return id;
}

void Connection::Request(wire::Operation operation, Done done) {
    Request(std::move(operation), Callback<Value>(this, [done](const Error& error, const Value&) { done(error); }));
}

void Connection::Tell(wire::Operation operation) {
    if (state == State::Down) return;
    const QByteArray frame = wire::Encode(wire::Request{wire::noReply, std::move(operation)});
    Up() ? link.Send(frame) : held.push_back(frame);
}

void Connection::TellDroppable(wire::Operation operation) {
    if (Up()) link.SendDroppable(wire::Encode(wire::Request{wire::noReply, std::move(operation)}));
}

void Connection::FailSoon(Callback<Value> answer, Error error) {
    // Posted rather than called, so that the answer does not run inside the caller's own call to
    // Request.
    clock.Post(this, [answer = std::move(answer), error = std::move(error)] { answer(error, {}); });
}

void Connection::Attempt() {
    silentBeats = 0;
    // The beat starts before the link is open, so that an attempt that never gets through is given
    // up as well.
    timer = clock.After(beatInterval, this, [this] { Beat(); });
    link.Open();
}

// Sends directly rather than through Request, which would hold the frame because the state is not
// yet Up. An Offline error comes from Drop itself, so the next step is skipped then; it would only
// drop the link again.
void Connection::Handshake(wire::Operation operation, void (Connection::*next)(const Error&, const Value&)) {
    const auto proceed = [this, next](const Error& error, const Value& value) {
        if (error.code != ErrorCode::Offline) (this->*next)(error, value);
    };
    awaited.emplace(++lastId, Awaited{{this, proceed}});
    link.Send(wire::Encode(wire::Request{lastId, std::move(operation)}));
}

void Connection::Greet() {
    silentBeats = 0;
    Handshake(wire::Hello{.title = title}, &Connection::OnGreeted);
}

void Connection::OnGreeted(const Error& error, const Value& config) {
    if (error) {
        // Set before Drop, which reads it: a refused client tries again after 4 to 8 seconds
        // instead of at the short first wait.
        backOff = longestBackOff;
        Drop();
        emit Refused(error);
        return;
    }
    emit Greeted(config.IsMap() ? config.AsMap() : ValueMap());
    token.isEmpty() ? BecomeReady() : Handshake(wire::Resume{token}, &Connection::OnResumed);
}

void Connection::OnResumed(const Error& error, const Value& session) {
    // Any other error says nothing against the token, so it is kept and offered again on the next
    // connection.
    if (error && !EndsSignIn(error.code)) return Drop();
    if (error) token.clear();
    emit Resumed(error, session);
    BecomeReady();
}

void Connection::BecomeReady() {
    // Set before the signal, so that what the listeners request is sent straight away and not
    // held.
    state = State::Up;
    // Only a finished handshake resets the wait. A link that opens but fails before this point
    // keeps backing off.
    backOff = firstBackOff;
    // Listeners attach first, so that they see what the held writes do.
    emit Ready();
    for (const QByteArray& frame : std::exchange(held, {})) link.Send(frame);
}

void Connection::Receive(const QByteArray& frame) {
    silentBeats = 0;
    try {
        const wire::ServerMessage message = wire::DecodeServerMessage(frame, &decoded);
        const auto* reply = std::get_if<wire::Reply>(&message);
        if (!reply) {
            emit Heard(message);
        } else if (const auto request = awaited.extract(reply->id)) {
            // The entry has left the map before its callback runs, so a Drop from within the
            // callback cannot answer it a second time. A reply with an unknown id is ignored.
            Error error = reply->error;
            // A sign-in that is refused for too many tries says how long the account waits.
            if (error.code == ErrorCode::TooManyRequests && reply->value.IsInteger()) {
                // Clamped before the cast, so that it fits an int: 7200 becomes 3600, and -5
                // becomes 0.
                error.wait = static_cast<int>(std::clamp<std::int64_t>(reply->value.AsInteger(), 0, maxWaitSeconds));
            }
            request.mapped().answer(error, error ? Value() : reply->value);
        }
    } catch (const DecodeError& error) {
        qCWarning(logTavlo) << "The server sent a message that cannot be read:" << error.what();
        Drop();
    }
}

void Connection::Beat() {
    bool overdue = ++silentBeats >= silentBeatsOfDeadLink;
    for (auto& [id, request] : awaited) overdue |= ++request.beats > beatsToAnswer;
    // Giving up the whole connection keeps a late answer from arriving after its request has failed.
    if (overdue) return Drop();

    timer = clock.After(beatInterval, this, [this] { Beat(); });
    // On a quiet link the replies to these pings are what sets the silent beats back to zero.
    if (Up()) Request(wire::Ping{}, Done());
}

void Connection::Drop() {
    link.Close();
    held.clear();
    // Emptied before any answer runs, so that no request is answered twice.
    const auto failed = std::exchange(awaited, {});

    // The spread keeps the clients of a restarted server from all coming back at once.
    clock.Cancel(timer);
    // The first wait is 125 to 250 ms, the next 250 to 500 ms, and so on up to 4 to 8 seconds.
    timer =
        clock.After(Seconds(ToSeconds(backOff) * random.Between(leastShareOfBackOff, 1)), this, [this] { Attempt(); });
    backOff = std::min(2 * backOff, longestBackOff);

    // The state stays Down through later attempts until one is ready, so their failures do not
    // emit Lost again. It changes before the signal, so that requests made by listeners fail as
    // Offline.
    if (std::exchange(state, State::Down) != State::Down) emit Lost();
    for (const auto& [id, request] : failed) request.answer(OfflineError(), {});
}

}  // namespace tavlo
