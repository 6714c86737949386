/*
 * Binds the server's port and runs one thread that works its connections. Each accepted socket
 * becomes an HttpSession, which reads one request and then either hands the socket on as a
 * WebSocket or passes the request to the switchboard and writes what comes back. A session has no
 * owner: the handlers of its pending operations hold it, and it goes when the last of them does.
 * The constructor binds, Start sets the thread going, and Stop may be called more than once.
 */
#include "server/net/front.h"

#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/span_body.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <thread>

#include "platform/base/log.h"
#include "server/net/socket_session.h"
#include "server/net/switchboard.h"

namespace tavlo::server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using boost::system::error_code;

// A longer body makes the read fail, and the connection then closes without an answer.
constexpr std::uint64_t maxFormBytes = 8192;
constexpr std::chrono::seconds timeToAsk{10};
// Counted from the request's arrival, so it covers the wait for the service as well as the writing
// of the response.
constexpr std::chrono::seconds timeToDownload{60};
constexpr std::chrono::milliseconds pauseAfterFailedAccept{100};

QByteArray ToBytes(std::string_view text) { return {text.data(), static_cast<qsizetype>(text.size())}; }

// A fresh connection, up to the answer to its one HTTP request or its upgrade to a WebSocket.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(Socket socket, Switchboard& switchboard)
        : executor(socket.get_executor()), socket(std::move(socket)), deadline(executor), switchboard(switchboard) {
        parser.body_limit(maxFormBytes);
    }

    void Read() {
        HangUpAfter(timeToAsk);
        http::async_read(socket, buffer, parser, [self = shared_from_this()](error_code error, std::size_t) {
            if (!error) self->Route();
        });
    }

private:
    // Setting a new limit cancels the wait for the old one, whose handler then sees an error and
    // does nothing. The handler holds the session only weakly, so a finished session need not
    // linger until its limit. Closing the socket makes the pending read or write fail, which lets
    // go of the session.
    void HangUpAfter(std::chrono::seconds limit) {
        deadline.expires_after(limit);
        deadline.async_wait([weak = weak_from_this()](error_code error) {
            if (const auto self = weak.lock(); self && !error) self->socket.close(error);
        });
    }

    void Route() {
        const HttpRequest& request = parser.get();
        if (boost::beast::websocket::is_upgrade(request)) {
            // The socket moves out here, and nothing holds this session after the read's handler
            // returns, so its deadline dies with it and cannot touch the WebSocket.
            return StartSocketSession(std::move(socket), request, switchboard);
        }
        HangUpAfter(timeToDownload);
        // The switchboard may call this on the service's thread, so the response is posted back to
        // the socket's executor. Holding the session here keeps it alive while no socket operation
        // is pending.
        const auto answer = [self = shared_from_this()](WebResponse given) {
            asio::post(self->executor, [self, given] { self->Write(given); });
        };
        switchboard.Requested({ToBytes(request.method_string()), ToBytes(request.target()), ToBytes(request.body())},
                              answer);
    }

    void Write(const WebResponse& given) {
        // The response only points at its bytes. This member shares them with the given body and
        // must keep them until the write has completed.
        body = given.body;
        response.result(given.status);
        response.keep_alive(false);
        response.set(http::field::content_type, given.contentType);
        response.set(http::field::cache_control, given.cacheable ? "max-age=86400" : "no-store");
        response.set("Referrer-Policy", "no-referrer");
        response.body() = {body.constData(), static_cast<std::size_t>(body.size())};
        response.prepare_payload();
        http::async_write(socket, response, [self = shared_from_this()](error_code error, std::size_t) {
            // Ends the sending side once the whole response is out. The socket itself closes with
            // the session, when this handler is gone.
            self->socket.shutdown(tcp::socket::shutdown_send, error);
        });
    }

    const Executor executor;
    Socket socket;
    asio::steady_timer deadline;
    Switchboard& switchboard;
    boost::beast::flat_buffer buffer;
    http::request_parser<http::string_body> parser;
    QByteArray body;
    http::response<http::span_body<const char>> response;
};

}  // namespace

// The other members work through `io`, so it is declared first and destroyed last.
class Front::Network {
public:
    void Listen(const std::string& host, quint16 port) {
        const tcp::endpoint endpoint = *tcp::resolver(io).resolve(host, std::to_string(port)).begin();
        acceptor.open(endpoint.protocol());
        // Lets a restarted server bind while connections of the previous run still linger in the
        // system's tables.
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen();
    }

    void Accept(Switchboard& switchboard) {
        acceptor.async_accept([this, &switchboard](error_code error, Socket socket) {
            if (error) {
                // Mostly out of file descriptors, which only time cures.
                pause.expires_after(pauseAfterFailedAccept);
                return pause.async_wait([this, &switchboard](error_code) { Accept(switchboard); });
            }
            // The next accept is under way before this socket is touched, so an exception from
            // setting up one session does not end the accepting.
            Accept(switchboard);
            socket.set_option(tcp::no_delay(true), error);
            std::make_shared<HttpSession>(std::move(socket), switchboard)->Read();
        });
    }

    void Run() {
        // An exception that leaves a handler also leaves run(), but does not stop the context. The
        // loop then goes back in, and the other connections carry on. Only a stopped context ends
        // it.
        while (!io.stopped()) {
            try {
                io.run();
            } catch (const std::exception& error) {
                qCWarning(logTavlo) << "A connection failed:" << error.what();
            }
        }
    }

    asio::io_context io;
    asio::basic_socket_acceptor<tcp, Executor> acceptor{io};
    asio::steady_timer pause{io};
    asio::signal_set interruptions{io, SIGTERM, SIGINT};
    std::thread thread;
};

Front::Front(const QString& host, quint16 port) : network(std::make_unique<Network>()) {
    try {
        network->Listen(host.toStdString(), port);
    } catch (const boost::system::system_error& error) {
        const QString reason = QString::fromStdString(error.code().message());
        throw StartError(QString("Cannot listen on %1:%2: %3").arg(host, QString::number(port), reason));
    }
}

Front::~Front() { Stop(); }

QString Front::Address() const {
    const tcp::endpoint endpoint = network->acceptor.local_endpoint();
    const QString host = QString::fromStdString(endpoint.address().to_string());
    // An IPv6 host needs brackets to part it from the port, as in "[::1]:7410".
    return (endpoint.address().is_v6() ? '[' + host + ']' : host) + ':' + QString::number(endpoint.port());
}

void Front::Start(Switchboard& switchboard, std::function<void()> interrupted) {
    // Waits for one signal only: nothing renews the wait, so `interrupted` is called at most once.
    network->interruptions.async_wait([interrupted = std::move(interrupted)](error_code, int) { interrupted(); });
    // Must come before the thread starts, as run() returns at once and stops the context if it
    // finds no work.
    network->Accept(switchboard);
    network->thread = std::thread([this] { network->Run(); });
}

void Front::Stop() {
    network->io.stop();
    // The destructor calls Stop too, perhaps after an earlier call or when Start never ran; there
    // is then no thread to join.
    if (network->thread.joinable()) network->thread.join();
}

}  // namespace tavlo::server
