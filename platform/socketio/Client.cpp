/*
 * Runs the Socket.IO protocol over one WebSocket. The server's handshake is answered with a join
 * request, and the confirmation of that opens the connection and releases the events emitted
 * meanwhile. Incoming frames are decoded, dispatched and counted on the network thread, while
 * other threads may emit or close. The mutex guards the shared state and is let go before a
 * handler runs, so handlers can call back in.
 */
#include "socketio/Client.h"

#include "engine/io/Network.h"
#include "socketio/Packet.h"

namespace socketio {

using namespace engine;

Client::Client()
    : socket_([this](const std::string& frame) { receive(frame); },
              [this](const std::string& reason) { end(reason); }) {}

void Client::connect(const Target& target) {
    std::string url = target.url + "?EIO=4&transport=websocket";
    for (const auto& [key, value] : target.query) url += '&' + percentEncoded(key) + '=' + percentEncoded(value);
    socket_.expireAfter(target.connectLimit);
    socket_.open(url, target.caFile);
}

void Client::emit(const std::string& name, ValueVector arguments, AckHandler onAck) {
    const std::lock_guard lock(mutex_);
    // Every event takes an id, even without a handler, because its frame always asks for an
    // acknowledgement. Taking the id and sending under one lock keeps the frames in the order of
    // their ids.
    const int id = nextAckId_++;
    if (onAck) ackHandlers_[id] = std::move(onAck);
    std::string frame = eventFrame(id, name, std::move(arguments));
    if (progress_.phase == Phase::Connecting) {
        waitingFrames_.push_back(std::move(frame));
    } else if (progress_.phase == Phase::Open) {
        sendLocked(std::move(frame));
    }
}

void Client::close() { closeFor("closed by the client"); }

Client::Progress Client::progress() const {
    const std::lock_guard lock(mutex_);
    return progress_;
}

void Client::closeFor(const std::string& reason) {
    const std::lock_guard lock(mutex_);
    // The phases are ordered, and the maximum keeps a late call from turning Closed back into
    // Closing.
    progress_.phase = std::max(progress_.phase, Phase::Closing);
    socket_.close(reason);
}

void Client::sendLocked(std::string frame) {
    ++progress_.sent;
    socket_.send(std::move(frame));
}

// The network thread.

void Client::receive(const std::string& frame) {
    // Closing is only posted to the socket, so frames can still arrive after it was asked for.
    if (progress().phase >= Phase::Closing) return;
    const std::optional<Packet> packet = decodePacket(frame);
    // A game that has lost one event is out of step; a new connection brings the whole state again.
    if (!packet) return closeFor("malformed packet");
    if (packet->type == Packet::Type::Handshake) return shakeHands(packet->data);
    handle(*packet);

    const std::lock_guard lock(mutex_);
    ++progress_.received;
    // Before Open the connect limit keeps running, so a server that shakes hands but never
    // confirms the join still times out.
    if (progress_.phase == Phase::Open) socket_.expireAfter(patience_);
}

void Client::handle(const Packet& packet) {
    const ValueVector& list = packet.data.asVector();
    switch (packet.type) {
        case Packet::Type::Ping: return answerPing();
        case Packet::Type::Joined: return join();
        case Packet::Type::Goodbye: return closeFor("dismissed by the server");
        case Packet::Type::Ack: return acknowledge(packet);
        case Packet::Type::Event:
            // The decoder lets an event through only if its list starts with a string, so the
            // front exists.
            if (onEvent) onEvent(list.front().asString(), {list.begin() + 1, list.end()});
            return;
        default: return;
    }
}

void Client::shakeHands(const Value& terms) {
    using std::chrono::milliseconds;
    // With an interval of 25000 and a timeout of 20000, the server may stay silent for 45 seconds.
    patience_ = milliseconds(terms["pingInterval"].asInt()) + milliseconds(terms["pingTimeout"].asInt());
    const std::lock_guard lock(mutex_);
    progress_.sessionId = terms["sid"].asString();
    sendLocked(kJoinFrame);
}

void Client::answerPing() {
    {
        const std::lock_guard lock(mutex_);
        sendLocked(kPongFrame);
    }
    if (onPingSent) onPingSent();
}

void Client::join() {
    if (progress().phase != Phase::Connecting) return;
    if (onOpen) onOpen();
    const std::lock_guard lock(mutex_);
    // The handler or another thread may have closed the connection in the meantime.
    if (progress_.phase != Phase::Connecting) return;
    progress_.phase = Phase::Open;
    // Sent under the lock that sets Open, so no newer event can overtake the waiting ones.
    for (std::string& frame : std::exchange(waitingFrames_, {})) sendLocked(std::move(frame));
}

void Client::acknowledge(const Packet& packet) {
    std::unique_lock lock(mutex_);
    // Taking the handler out of the map makes it run once at most, and an unknown id is ignored.
    const auto waiting = ackHandlers_.extract(packet.id);
    lock.unlock();
    if (waiting) waiting.mapped()(packet.data.asVector());
}

void Client::end(const std::string& reason) {
    if (onClose) onClose(reason);
    const std::lock_guard lock(mutex_);
    progress_.phase = Phase::Closed;
}

}  // namespace socketio
