#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

namespace tavlo::server {

class Switchboard;

// A concrete executor makes a socket, and each operation on it, a good deal smaller than the type-erased default.
using Executor = boost::asio::io_context::executor_type;
using Socket = boost::asio::basic_stream_socket<boost::asio::ip::tcp, Executor>;
using HttpRequest = boost::beast::http::request<boost::beast::http::string_body>;

// Answers the upgrade request, and then relays between the socket and the switchboard until either side hangs up.
void StartSocketSession(Socket socket, const HttpRequest& upgrade, Switchboard& switchboard);

}  // namespace tavlo::server
