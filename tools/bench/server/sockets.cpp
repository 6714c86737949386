/*
 * Gives both ends of the benchmark their WebSockets, driven by one event loop. Connect opens the
 * TCP connection at once and leaves the handshake to the loop, while Listen accepts one channel
 * after another. Handshakes, reads and writes complete only inside RunFor, so `received` is called
 * from there, and what a handler throws comes out of it. Each pending operation holds a shared
 * pointer to its channel and so keeps it alive.
 */
#include "bench/server/sockets.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <list>

namespace tavlo::tools {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;
using Socket = asio::basic_stream_socket<tcp, asio::io_context::executor_type>;

// A channel that fails falls silent, which the benchmark counts as lost moves.
class BeastChannel : public Channel, public std::enable_shared_from_this<BeastChannel> {
public:
    explicit BeastChannel(Socket socket) : stream(std::move(socket)) {
        stream.binary(true);
        // Otherwise Nagle's algorithm could hold small frames back and add to the delays that are
        // measured.
        stream.next_layer().set_option(tcp::no_delay(true));
    }

    // Separate from the constructor because shared_from_this works only once a shared_ptr owns the
    // channel.
    void Call() {
        stream.async_handshake("localhost", "/", std::bind_front(&BeastChannel::OnOpen, shared_from_this()));
    }
    void Accept() { stream.async_accept(std::bind_front(&BeastChannel::OnOpen, shared_from_this())); }

    void Send(const QByteArray& frame) override {
        unsent.push_back(frame);
        // A Beast stream allows one write at a time. A frame starts one only if it is alone in the
        // queue; otherwise OnOpen or the end of the write before it sees to it.
        if (open && unsent.size() == 1) Write();
    }

private:
    void OnOpen(error_code error) {
        if (error) return;
        open = true;
        if (!unsent.empty()) Write();
        Read();
    }

    void Read() {
        stream.async_read(buffer, [self = shared_from_this()](error_code error, std::size_t size) {
            if (error) return;
            self->received(
                QByteArray(static_cast<const char*>(self->buffer.data().data()), static_cast<qsizetype>(size)));
            // Without this the next frame would be appended to this one.
            self->buffer.clear();
            self->Read();
        });
    }

    void Write() {
        // The write only points at the frame's bytes, so the frame stays in the list until the
        // write is done. A list does not move its elements when Send adds more.
        const QByteArray& frame = unsent.front();
        stream.async_write(asio::buffer(frame.constData(), frame.size()),
                           [self = shared_from_this()](error_code error, std::size_t) {
                               self->unsent.pop_front();
                               if (!error && !self->unsent.empty()) self->Write();
                           });
    }

    boost::beast::websocket::stream<Socket, false> stream;
    boost::beast::flat_buffer buffer;
    std::list<QByteArray> unsent;
    bool open = false;
};

}  // namespace

struct Sockets::Loop {
    void Accept() {
        acceptor.async_accept([this](error_code error, Socket socket) {
            if (error) throw boost::system::system_error(error);
            const auto channel = std::make_shared<BeastChannel>(std::move(socket));
            // The handler comes before the handshake, so it can set `received` before any frame is
            // read.
            accepted(channel);
            channel->Accept();
            Accept();
        });
    }

    asio::io_context io{1};
    // Without pending work run_for would return at once and leave the context stopped, and later
    // calls would run nothing.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{io.get_executor()};
    asio::basic_socket_acceptor<tcp, asio::io_context::executor_type> acceptor{io};
    std::function<void(const std::shared_ptr<Channel>&)> accepted;
};

Sockets::Sockets() : loop(std::make_unique<Loop>()) {}

Sockets::~Sockets() = default;

std::shared_ptr<Channel> Sockets::Connect(quint16 port) {
    Socket socket(loop->io);
    // Blocks until connected, and throws if it is refused.
    socket.connect({asio::ip::address_v4::loopback(), port});
    const auto channel = std::make_shared<BeastChannel>(std::move(socket));
    channel->Call();
    return channel;
}

quint16 Sockets::Listen(std::function<void(const std::shared_ptr<Channel>&)> accepted) {
    loop->accepted = std::move(accepted);
    // Port 0 lets the system choose, and local_endpoint tells what it chose.
    loop->acceptor = {loop->io, tcp::endpoint(asio::ip::address_v4::loopback(), 0)};
    loop->Accept();
    return loop->acceptor.local_endpoint().port();
}

void Sockets::RunFor(Duration span) { loop->io.run_for(span); }

}  // namespace tavlo::tools
