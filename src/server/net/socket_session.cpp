/*
 * Relays binary WebSocket messages between one client and the switchboard. Frames read go to the
 * switchboard, and reading pauses while too many of them are unhandled; frames to send wait in a
 * queue that is written one at a time. The calls of Line may come from another thread, so they
 * post their work to the socket's executor, and apart from the atomic count of unhandled frames
 * the session's state is touched only there. A session goes from Open, perhaps through Leaving, to
 * Ended, and pending handlers keep it alive.
 */
#include "server/net/socket_session.h"

#include <atomic>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <list>

#include "platform/wire/messages.h"
#include "server/net/switchboard.h"

namespace tavlo::server {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using boost::system::error_code;

// A reader that is this far behind is hung up on.
constexpr qsizetype maxUnsentBytes = 4 << 20;
// Sound behind this much is stale, and would hold up the moves behind it.
constexpr qsizetype maxUnsentBytesForDroppable = 16 << 10;
// A writer that is this far ahead of the service is not read from, so a flood backs up into its own socket.
constexpr int maxUnhandledFrames = 8;
// A buffer that one large message has grown beyond this is given back, so that idle connections
// stay small.
constexpr std::size_t keptBufferBytes = 4096;
constexpr std::chrono::seconds timeToTakeLeave{5};

class SocketSession : public Line, public std::enable_shared_from_this<SocketSession> {
public:
    SocketSession(Socket socket, Switchboard& switchboard)
        : executor(socket.get_executor()), stream(std::move(socket)), switchboard(switchboard) {
        stream.binary(true);
        stream.auto_fragment(false);
        // A longer message makes the read fail, which ends the session.
        stream.read_message_max(wire::maxRequestBytes);
    }

    void Accept(const HttpRequest& upgrade) {
        stream.async_accept(upgrade, [self = shared_from_this()](error_code error) {
            if (error) return;
            // Comes before the first read, so the switchboard hears of the line before any of its
            // frames. A failed handshake returns earlier and is never reported.
            self->switchboard.Opened(self);
            self->Read();
        });
    }

    void Send(const QByteArray& frame) override {
        asio::post(executor, [self = shared_from_this(), frame] { self->Enqueue(frame); });
    }

    void SendDroppable(const QByteArray& frame) override {
        asio::post(executor, [self = shared_from_this(), frame] {
            // Checked on the executor, where unsentBytes is kept, and not when the call is made.
            if (self->unsentBytes <= maxUnsentBytesForDroppable) self->Enqueue(frame);
        });
    }

    void Close() override {
        asio::post(executor, [self = shared_from_this()] { self->TakeLeave(); });
    }

    void FrameHandled() override {
        // The old count tells whether reading had paused. Going from 8 to 7 resumes it; going from
        // 7 to 6 does not, because a read is already under way and a second must not start.
        if (unhandled-- == maxUnhandledFrames) asio::post(executor, [self = shared_from_this()] { self->Read(); });
    }

private:
    enum class State { Open, Leaving, Ended };

    void Read() {
        stream.async_read(buffer, [self = shared_from_this()](error_code error, std::size_t) { self->OnRead(error); });
    }

    void OnRead(error_code error) {
        // A text message ends the session just as a failed read does.
        if (error || !stream.got_binary() || state == State::Ended) return End();
        QByteArray frame(static_cast<const char*>(buffer.data().data()), static_cast<qsizetype>(buffer.size()));
        buffer.clear();
        if (buffer.capacity() > keptBufferBytes) buffer.shrink_to_fit();

        // Counted and decided before the frame is handed over. The service may handle it at once
        // and post a Read itself; a test made afterwards could then start a second one. The eighth
        // unhandled frame makes this false.
        const bool mayReadOn = ++unhandled < maxUnhandledFrames;
        switchboard.Received(shared_from_this(), std::move(frame));
        if (mayReadOn) Read();
    }

    void Enqueue(const QByteArray& frame) {
        if (state != State::Open) return;
        // Tested before the frame is added, so the queue may pass the limit by one frame before
        // the next one ends the session.
        if (unsentBytes > maxUnsentBytes) return End();
        unsent.push_back(frame);
        unsentBytes += frame.size();
        // With more than one frame queued, a write is already under way, and OnWritten goes on to
        // the next. A stream allows one write at a time.
        if (unsent.size() == 1) Write();
    }

    void Write() {
        stream.async_write(asio::buffer(unsent.front().constData(), unsent.front().size()),
                           [self = shared_from_this()](error_code error, std::size_t) { self->OnWritten(error); });
    }

    void OnWritten(error_code error) {
        if (error) return End();
        unsentBytes -= unsent.front().size();
        unsent.pop_front();
        if (!unsent.empty()) {
            Write();
        } else if (state == State::Leaving) {
            SendClose();
        }
    }

    // Frames queued before this are still sent, and later ones are dropped. The deadline covers
    // both the sending of the rest and the closing handshake.
    void TakeLeave() {
        if (state != State::Open) return;
        state = State::Leaving;
        deadline = std::make_unique<asio::steady_timer>(executor, timeToTakeLeave);
        // The error is ignored because End does nothing the second time, so a cancelled wait does
        // no harm.
        deadline->async_wait([self = shared_from_this()](error_code) { self->End(); });
        if (unsent.empty()) SendClose();
    }

    void SendClose() {
        stream.async_close(websocket::close_code::policy_error,
                           [self = shared_from_this()](error_code) { self->End(); });
    }

    void End() {
        // Several handlers may fail one after another; only the first gets past here, so Closed is
        // reported once. The queue is left as it is, since a pending write may still point into
        // its first frame.
        if (std::exchange(state, State::Ended) == State::Ended) return;
        deadline.reset();
        error_code ignored;
        stream.next_layer().close(ignored);
        switchboard.Closed(shared_from_this());
    }

    const Executor executor;
    // The `false` leaves out support for compressed messages.
    websocket::stream<Socket, false> stream;
    Switchboard& switchboard;
    boost::beast::flat_buffer buffer;
    std::list<QByteArray> unsent;
    qsizetype unsentBytes = 0;
    std::atomic<int> unhandled = 0;
    State state = State::Open;
    std::unique_ptr<asio::steady_timer> deadline;
};

}  // namespace

void StartSocketSession(Socket socket, const HttpRequest& upgrade, Switchboard& switchboard) {
    std::make_shared<SocketSession>(std::move(socket), switchboard)->Accept(upgrade);
}

}  // namespace tavlo::server
