#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "socketio/WebSocket.h"

namespace socketio {

struct Packet;

/// One Socket.IO connection to the default namespace: Engine.IO 4 over a secure WebSocket. It connects once and never
/// again. Any thread may call it. Its handlers run on its network thread; they may call it too, but not destroy it.
class Client {
public:
    using AckHandler = std::function<void(const engine::ValueVector& arguments)>;

    struct Target {
        /// "wss://", the host and the transport's path.
        std::string url;
        std::map<std::string, std::string> query;
        /// The only authority to trust; empty for the system's.
        std::string caFile;
        std::chrono::milliseconds connectLimit{20'000};
    };

    enum class Phase { Connecting, Open, Closing, Closed };

    /// How far the connection has come. A change shows here only after its handler has returned.
    struct Progress {
        Phase phase = Phase::Connecting;
        std::string sessionId;
        /// Packets since the handshake.
        int sent = 0;
        int received = 0;
    };

    Client();

    // Set these before connecting.
    std::function<void()> onOpen;
    /// Once, however the connection ends. Without an `onOpen` before it, connecting has failed.
    std::function<void(const std::string& reason)> onClose;
    std::function<void(const std::string& name, const engine::ValueVector& arguments)> onEvent;
    /// For each of the server's heartbeats, as it is answered.
    std::function<void()> onPingSent;

    void connect(const Target& target);
    /// While connecting, the event waits for the connection.
    void emit(const std::string& name, engine::ValueVector arguments, AckHandler onAck);
    /// Returns at once; what was emitted on the open connection still goes out.
    void close();

    Progress progress() const;
    /// Whether the network thread has ended. Destroying the client earlier cuts the connection and waits for that.
    bool isFinished() const { return socket_.isFinished(); }

private:
    void receive(const std::string& frame);
    void handle(const Packet& packet);
    void shakeHands(const engine::Value& terms);
    void answerPing();
    void join();
    void acknowledge(const Packet& packet);
    void end(const std::string& reason);
    void closeFor(const std::string& reason);
    void sendLocked(std::string frame);

    /// The network thread's: how long the server may stay silent.
    std::chrono::milliseconds patience_{};

    /// Guards the members below it, and is never held around a handler.
    mutable std::mutex mutex_;
    Progress progress_;
    std::vector<std::string> waitingFrames_;
    std::map<int, AckHandler> ackHandlers_;
    int nextAckId_ = 0;

    /// Last, so that its thread stops before anything else goes.
    WebSocket socket_;
};

}  // namespace socketio
