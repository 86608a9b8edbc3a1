#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace socketio {

/// One secure WebSocket connection on a thread of its own, with the certificate and the host name verified. Any thread
/// may call it; the handlers run on its own, and must not destroy it.
class WebSocket {
public:
    using Handler = std::function<void(const std::string&)>;

    /// `onEnd` gets the reason, once, however the connection ends; no text follows it.
    WebSocket(Handler onText, Handler onEnd);
    /// Cuts the connection, and waits for the thread.
    ~WebSocket();

    /// Trusts only the authority in `caFile`, or the system's when that is empty.
    void open(const std::string& url, const std::string& caFile);
    void send(std::string text);
    /// Says goodbye after what has been sent, without waiting.
    void close(std::string reason);
    /// The connection ends after this time, unless a later call sets another.
    void expireAfter(std::chrono::milliseconds time);

    /// Whether the thread has ended, so that destroying it will not wait.
    bool isFinished() const { return finished_; }

private:
    class Connection;

    void post(std::function<void(Connection&)> task);

    std::mutex mutex_;
    /// Null once it is over.
    std::unique_ptr<Connection> connection_;
    std::atomic<bool> finished_ = false;
    std::thread thread_;
};

}  // namespace socketio
