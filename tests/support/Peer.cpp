/*
 * Connecting, disconnecting and emitting all run inside the service's send, which returns once the
 * network is at rest, so an acknowledgement that was not held back is already recorded when emit
 * looks for it. Events and acknowledgements share one map under a mutex: events go by their number
 * as text, acknowledgements by "ack 1", "ack 2" and so on, which keeps the two apart.
 */
#include "support/Peer.h"

#include "engine/io/Base64.h"
#include "engine/io/Json.h"
#include "server/Xxtea.h"
#include "support/Service.h"

namespace support {

using namespace engine;

Peer::Peer(Service& service, Value account)
    : service_(service), account_(std::move(account)), key_(service.gameSettings()["encrypt_key"].asString()) {}

void Peer::connect() {
    const ValueMap& settings = service_.gameSettings();
    service_.send([&] {
        client_ = std::make_unique<socketio::Client>();
        client_->onEvent = std::bind_front(&Peer::record, this);
        client_->connect({.url = "wss://" + settings["api_host"].asString() + "/socket.io/v1/",
                          .query = {{"token", account_["token"].asString()}},
                          .caFile = settings["ca_file"].asString()});
    });
}

void Peer::disconnect() {
    service_.send([this] { client_.reset(); });
}

Value Peer::emit(int event, const ValueMap& payload) {
    if (!client_) return {};
    // The counter gives each emit a name of its own, so an answer that comes late can't be taken
    // for that of a later emit.
    const std::string ackName = "ack " + std::to_string(++emits_);
    service_.send([&] {
        client_->emit(std::to_string(event), {encodeBase64(ZServer::xxtea_encrypt(toJson(payload), key_))},
                      std::bind_front(&Peer::record, this, ackName));
    });
    return entryAt(recorded(ackName), 0);
}

ValueVector Peer::received(int event) const { return recorded(std::to_string(event)); }

Value Peer::last(int event) const {
    const ValueVector all = received(event);
    return all.empty() ? Value{} : all.back();
}

void Peer::record(const std::string& name, const ValueVector& arguments) {
    // A failed decode, decryption or parse falls back to an empty value instead of dropping the
    // message, so the count of payloads stays right.
    const std::string block = decodeBase64(entryAt(arguments, 0).asString()).value_or("");
    const std::lock_guard lock(mutex_);
    record_[name].push_back(parseJson(ZServer::xxtea_decrypt(block, key_).value_or("")).value_or(Value{}));
}

ValueVector Peer::recorded(const std::string& name) const {
    const std::lock_guard lock(mutex_);
    const auto found = record_.find(name);
    return found == record_.end() ? ValueVector{} : found->second;
}

}  // namespace support
