#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Value.h"
#include "socketio/Client.h"
#include "support/ChildProcess.h"
#include "support/Folders.h"

namespace support {

/// The real game service on a free loopback port, in step with a virtual clock. Every call returns with the network at
/// rest: whatever was sent has arrived, and its answers wait for the game's next frame. docs/service.md lists the
/// commands. A `user` is an account's "_id"; without one, it is the game's own player.
class Service {
public:
    /// What the test's process has on the network.
    struct Traffic {
        int requests = 0;
        std::vector<socketio::Client::Progress> sockets;
    };

    Service(const engine::Clock& clock, std::function<Traffic()> traffic);

    /// In real time, and so by default beyond any test's end. Read by `start`.
    struct {
        int intervalMillis = 3'600'000;
        int timeoutMillis = 3'600'000;
    } heartbeat;

    /// After a `stop` it comes back on the same port, with what it had saved.
    void start(std::uint64_t seed = 1);
    /// Kills it.
    void stop();
    /// Silences it for good, with its connections left open. No call may follow.
    void freeze();
    /// The entries of a settings file that lead a game to it.
    const engine::ValueMap& gameSettings() const { return gameSettings_; }

    /// Gives the command's result; a refusal fails the test.
    engine::Value command(engine::ValueMap order);
    /// Tells whether the service carried out the command, which it may refuse.
    bool attempt(engine::ValueMap order);

    /// Spoils the next request to a path, or the next emit of a number: {{"status", 500}}, {{"delay", 3000}},
    /// {{"drop", true}}, {{"garbage", true}}; with {"times", -1} all of them.
    void fault(const engine::Value& on, engine::ValueMap how);
    void push(int event, const engine::ValueMap& payload = {}, const std::string& user = "");
    /// Drops a player's socket.
    void cut(const std::string& user = "");
    /// The stored account, after merging the patch into it.
    engine::Value account(const engine::ValueMap& patch = {}, const std::string& user = "");
    /// An account that is past its tutorial and has no reward waiting. Gives it, with its "token".
    engine::Value createPlayer(const std::string& deviceId, const engine::ValueMap& patch = {});
    /// The bodies of all requests to a path, or of all emits of a number, since the test began.
    engine::ValueVector heard(const engine::Value& on);

    /// Whom a command without a `user` means; when empty, whoever logged in last.
    std::string player;

    // Keeping in step.

    /// Call it before anything is sent, so that the service hears it at the right time and in the right order.
    void beforeSending();
    /// The same around a test's own sending, which has been answered when this returns.
    void send(const std::function<void()>& sending);
    /// Costs nothing unless something is in flight or a timer of the service is due.
    void beforeFrame();

private:
    /// Sends a command for the player unless it names another, and gives the report.
    engine::Value carryOut(engine::ValueMap order);
    void catchUp();
    /// Sends one command, then waits until the network is at rest.
    engine::Value exchange(const engine::ValueMap& order);
    engine::Value ask(const engine::ValueMap& order);
    engine::Value readReport();

    const engine::Clock& clock_;
    std::function<Traffic()> traffic_;
    TemporaryFolder state_;
    std::optional<ChildProcess> process_;
    int port_ = 0;
    engine::ValueMap gameSettings_;
    engine::ValueVector heard_;

    double now_ = 0;
    std::optional<double> nextTimer_;
    bool isInFlight_ = false;
};

}  // namespace support
