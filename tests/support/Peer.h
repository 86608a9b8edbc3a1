#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/base/Value.h"
#include "socketio/Client.h"

namespace support {

class Service;

/// Another player, without a game: a bare connection that emits what the test says and records what it is sent.
class Peer {
public:
    /// Takes an account with its "token".
    Peer(Service& service, engine::Value account);

    /// As it was created.
    const engine::Value& account() const { return account_; }
    std::string id() const { return account_["_id"].asString(); }

    void connect();
    void disconnect();
    bool isConnected() const { return client_ && client_->progress().phase == socketio::Client::Phase::Open; }
    const socketio::Client* client() const { return client_.get(); }

    /// Gives the acknowledgement, or null when the service holds it back.
    engine::Value emit(int event, const engine::ValueMap& payload = {});

    /// The payloads of one event so far, oldest first.
    engine::ValueVector received(int event) const;
    /// Null before the first.
    engine::Value last(int event) const;

private:
    void record(const std::string& name, const engine::ValueVector& arguments);
    engine::ValueVector recorded(const std::string& name) const;

    Service& service_;
    const engine::Value account_;
    const std::string key_;
    int emits_ = 0;

    mutable std::mutex mutex_;
    std::map<std::string, engine::ValueVector> record_;
    std::unique_ptr<socketio::Client> client_;
};

}  // namespace support
