/*
 * Runs one TLS WebSocket on a thread of its own and lets any thread steer it. The public calls
 * become tasks on the connection's event loop, so the connection's state needs no lock; the mutex
 * guards only the pointer to it. The loop runs until the link is cut, then its thread destroys the
 * connection, and later calls do nothing. However the link ends, the end handler is called once at
 * most.
 */
#include "socketio/WebSocket.h"

#include <websocketpp/client.hpp>
#include <websocketpp/config/asio_client.hpp>
#include <websocketpp/logger/stub.hpp>

namespace socketio {
namespace {

// How long the server has to answer a close before the link is cut.
constexpr std::chrono::seconds kGoodbyeTime{2};
constexpr std::size_t kLargestMessage = 4 << 20;

/// Logs nothing, because the URL holds the login, and leaves the time limits of connecting to `expireAfter`.
struct Config : websocketpp::config::asio_tls_client {
    // Longer than the client's default connect limit of 20 seconds, so that `expireAfter` normally
    // strikes first.
    static constexpr long kBackstopMillis = 60'000;
    static constexpr long timeout_open_handshake = kBackstopMillis;
    using alog_type = websocketpp::log::stub;
    using elog_type = websocketpp::log::stub;

    struct transport_config : asio_tls_client::transport_config {
        static constexpr long timeout_dns_resolve = kBackstopMillis;
        static constexpr long timeout_connect = kBackstopMillis;
        static constexpr long timeout_socket_post_init = kBackstopMillis;
        using alog_type = websocketpp::log::stub;
        using elog_type = websocketpp::log::stub;
    };
    using transport_type = websocketpp::transport::asio::endpoint<transport_config>;
};

using Endpoint = websocketpp::client<Config>;

/// With an unreadable file nobody is trusted, and the handshake fails.
std::shared_ptr<asio::ssl::context> verifyingContext(const std::string& host, const std::string& caFile) {
    auto context = std::make_shared<asio::ssl::context>(asio::ssl::context::tlsv12_client);
    // The context above allows TLS 1.2 alone. A maximum of 0 lifts the upper bound to the newest
    // version the library supports, and 1.2 remains the lower one.
    SSL_CTX_set_max_proto_version(context->native_handle(), 0);
    asio::error_code ignored;
    if (caFile.empty()) {
        context->set_default_verify_paths(ignored);
    } else {
        context->load_verify_file(caFile, ignored);
    }
    context->set_verify_mode(asio::ssl::verify_peer);
    // A valid chain alone would accept a certificate issued for any other host, so the name is
    // checked as well.
    context->set_verify_callback(asio::ssl::host_name_verification(host));
    return context;
}

}  // namespace

/// Apart from `post`, everything here runs on the connection's thread.
class WebSocket::Connection {
public:
    Connection(Handler onText, Handler onEnd) : onText_(std::move(onText)), onEnd_(std::move(onEnd)) {
        endpoint_.init_asio(&io_);
    }

    /// Returns when the connection is over.
    void run(const std::string& url, const std::string& caFile) {
        connect(url, caFile);
        // Posted tasks run only inside this loop. Without a link it never starts, so the tasks can
        // use `link_` without checking it.
        if (link_) io_.run();
    }

    void post(std::function<void()> task) { asio::post(io_, std::move(task)); }

    void send(const std::string& text) {
        if (!ended_) link_->send(text, websocketpp::frame::opcode::text);
    }

    // Says goodbye on an open link, and cuts one that is still connecting at once. The end is
    // reported before the server answers, so no more text is delivered while the goodbye is under
    // way.
    void close(const std::string& reason) {
        if (ended_) return;
        std::error_code notOpen;
        link_->close(websocketpp::close::status::normal, "", notOpen);
        if (notOpen) return cut(reason);
        end(reason);
        // Not through `expireAfter`, which does nothing once the end is reported.
        cutAfter(kGoodbyeTime);
    }

    // After a close this reports nothing more, since `end` speaks only once. Stopping the loop
    // makes `run` return even while the deadline is still pending.
    void cut(const std::string& reason) {
        asio::error_code ignored;
        link_->get_raw_socket().close(ignored);
        end(reason);
        io_.stop();
    }

    void expireAfter(std::chrono::milliseconds time) {
        // Once the end is reported, a late renewal must not prolong the goodbye.
        if (!ended_) cutAfter(time);
    }

private:
    void connect(const std::string& url, const std::string& caFile) {
        const std::string host = websocketpp::uri(url).get_host();
        endpoint_.set_tls_init_handler([host, caFile](auto) { return verifyingContext(host, caFile); });
        endpoint_.set_max_message_size(kLargestMessage);
        endpoint_.set_tcp_pre_init_handler([this](auto) {
            asio::error_code ignored;
            // Sends small frames at once instead of holding them back to be merged.
            link_->get_raw_socket().set_option(asio::ip::tcp::no_delay(true), ignored);
        });
        // Called when the link fails before it has opened; the close handler below serves links
        // that were open.
        endpoint_.set_fail_handler([this](auto) { cut(link_->get_ec().message()); });
        endpoint_.set_close_handler([this](auto) { cut("closed by the server"); });
        endpoint_.set_message_handler([this](auto, const Endpoint::message_ptr& message) {
            if (!ended_ && message->get_opcode() == websocketpp::frame::opcode::text) onText_(message->get_payload());
        });

        std::error_code error;
        if (url.rfind("wss://", 0) == 0) link_ = endpoint_.get_connection(url, error);
        if (!link_) return end("not a secure WebSocket address");
        endpoint_.connect(link_);
    }

    void cutAfter(std::chrono::milliseconds time) {
        // Setting a new time cancels the wait before it, whose handler then receives an error and
        // does nothing. Only the latest deadline counts.
        deadline_.expires_after(time);
        deadline_.async_wait([this](asio::error_code replaced) {
            if (!replaced) cut("timed out");
        });
    }

    void end(const std::string& reason) {
        if (!std::exchange(ended_, true)) onEnd_(reason);
    }

    Handler onText_;
    Handler onEnd_;
    // Declared before the timer and the endpoint, which use it, so that it is destroyed after
    // them.
    asio::io_context io_;
    asio::steady_timer deadline_{io_};
    Endpoint endpoint_;
    Endpoint::connection_ptr link_;
    bool ended_ = false;
};

WebSocket::WebSocket(Handler onText, Handler onEnd)
    : connection_(std::make_unique<Connection>(std::move(onText), std::move(onEnd))) {}

// The thread uses this object, so it must have ended before the members go. Cutting the link first
// keeps the join from waiting for the server.
WebSocket::~WebSocket() {
    post([](Connection& connection) { connection.cut("destroyed"); });
    if (thread_.joinable()) thread_.join();
}

void WebSocket::open(const std::string& url, const std::string& caFile) {
    thread_ = std::thread([this, url, caFile] {
        connection_->run(url, caFile);
        std::unique_lock lock(mutex_);
        // Moved out under the lock, so that `post` finds either a whole connection or none.
        std::unique_ptr<Connection> over = std::move(connection_);
        lock.unlock();
        // This waits for a name lookup that is still running, which no other thread should have to do.
        over.reset();
        finished_ = true;
    });
}

void WebSocket::send(std::string text) {
    post([text = std::move(text)](Connection& connection) { connection.send(text); });
}

void WebSocket::close(std::string reason) {
    post([reason = std::move(reason)](Connection& connection) { connection.close(reason); });
}

void WebSocket::expireAfter(std::chrono::milliseconds time) {
    post([time](Connection& connection) { connection.expireAfter(time); });
}

void WebSocket::post(std::function<void(Connection&)> task) {
    const std::lock_guard lock(mutex_);
    // The raw pointer suffices, because the task waits in the loop that its target owns: it runs
    // while the target lives, or is dropped along with it.
    if (connection_) connection_->post([target = connection_.get(), task = std::move(task)] { task(*target); });
}

}  // namespace socketio
