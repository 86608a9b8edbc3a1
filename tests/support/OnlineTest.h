#pragma once

#include <list>

#include "server/ServerManager.h"
#include "server/SocketManager.h"
#include "support/GameTest.h"
#include "support/Peer.h"
#include "support/Service.h"

namespace support {

/// The real game against the real service, over TLS and on one virtual clock. Time stands still while anything is in
/// flight, so an answer always comes in the frame after its request, unless a fault delays it.
///
/// `launch()` alone is a new player's first start; after `rememberLogin()` it is an established player's.
class OnlineTest : public GameTest {
protected:
    OnlineTest();
    ~OnlineTest() override;

    Service service{clock, [this] { return traffic(); }};

    /// Creates an established guest, with the patch on top, and leaves their login on the device. Call it before a
    /// launch. Gives the account.
    engine::Value rememberLogin(const engine::ValueMap& patch = {});
    /// Such a player on the empty lounge: configured, logged in, with the profile fetched and the socket connected.
    engine::Value launchOnline(const engine::ValueMap& patch = {});
    /// Patches the player's account, and has the game fetch it.
    void changeAccount(const engine::ValueMap& patch);
    /// Another established player, connected.
    Peer& addPeer(const std::string& name, engine::ValueMap patch = {});
    /// The same for an account that exists, which may be the player's own.
    Peer& connectPeer(const engine::Value& account);

    /// Moves both clocks at once, without the frames in between.
    void jump(double seconds);

    struct Outcome {
        ZServer::ErrorCode code;
        std::string text;

        engine::Value json() const;
    };
    /// Starts an operation with the callback that it is handed, and waits for the answer:
    /// `await([](auto done) { server().getTaskList(done); })`.
    template <class Start>
    Outcome await(Start start) {
        const auto outcome = std::make_shared<std::optional<Outcome>>();
        start([outcome](ZServer::ErrorCode code, const std::string& text = "") { *outcome = Outcome{code, text}; });
        waitUntil([&] { return outcome->has_value(); }, 30, "an answer");
        return outcome->value_or(Outcome{ZServer::ERROR_CODE_FAILED, "no answer"});
    }

    void beforeFrame() override;

private:
    Service::Traffic traffic() const;
    void fetchProfile();

    std::list<Peer> peers_;
    std::int64_t lastHeartbeat_ = 0;
};

}  // namespace support
