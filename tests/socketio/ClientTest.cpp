/*
 * Checks the socket client in two parts: the reading of single frames, and whole connections to a
 * running test service. The connection cases use real time, since they exercise real sockets, and
 * wait for conditions instead of advancing a game clock. In each, startService fills target,
 * newClient makes a client with counting callbacks, and expectEnd waits for its end and compares
 * the counts.
 */
#include <atomic>

#include <gmock/gmock.h>

#include "socketio/Client.h"
#include "socketio/Packet.h"
#include "support/FakeDevices.h"
#include "support/RealTime.h"
#include "support/Service.h"

using namespace engine;
using namespace socketio;
using namespace std::chrono_literals;
using support::awaitInRealTime;

namespace {

TEST(SocketIoPacket, IsReadOrRefused) {
    using enum Packet::Type;
    // An empty optional means that the frame is refused. "4312[]" is an acknowledgement with id
    // 12; "43[]" lacks the id, "431{}" carries no array, and the long row of nines does not fit an
    // integer. An event needs an array that begins with a string, so "42[]" and "42[6]" are
    // refused too.
    const std::pair<const char*, std::optional<Packet::Type>> cases[] = {
        {R"(0{"sid":"a","pingInterval":1,"pingTimeout":1})", Handshake},
        {"2", Ping},
        {R"(40{"sid":"b"})", Joined},
        {R"(44{"message":"no"})", Goodbye},
        {R"(42["6","text"])", Event},
        {"4312[]", Ack},
        {R"(42/other,["6"])", Unused},
        {"", {}},
        {"4", {}},
        {"9", {}},
        {R"(0{"sid":"a"})", {}},
        {"42", {}},
        {"42[]", {}},
        {"42[6]", {}},
        {R"(42["6")", {}},
        {"43[]", {}},
        {"431{}", {}},
        {"4399999999999999999999[]", {}},
    };
    for (const auto& [frame, type] : cases) {
        const std::optional<Packet> packet = decodePacket(frame);
        EXPECT_EQ(packet ? std::optional(packet->type) : std::nullopt, type) << frame;
    }
}

/// A bare client against the service, in real time.
class SocketIoClient : public testing::Test {
protected:
    void startService() {
        // The service has to run before target is filled, as its address is taken from the
        // settings it gives out.
        service.start();
        target = {.url = "wss://" + service.gameSettings()["api_host"].asString() + "/socket.io/v1/",
                  .query = {{"token", service.createPlayer("device")["token"].asString()}},
                  .caFile = service.gameSettings()["ca_file"].asString()};
    }

    Client& newClient() {
        // The previous client is destroyed before the counters go back to 0, so a callback during
        // its destruction is not counted for the new one.
        client = std::make_unique<Client>();
        opens = closes = 0;
        client->onOpen = [this] { ++opens; };
        client->onClose = [this](const std::string&) { ++closes; };
        return *client;
    }

    // The close is reported exactly once in each case, even if the connection never opened.
    void expectEnd(int expectedOpens) {
        awaitInRealTime([this] { return client->isFinished(); }, "the client's end");
        EXPECT_EQ(opens, expectedOpens);
        EXPECT_EQ(closes, 1);
    }

    support::VirtualClock clock;
    support::Service service{clock, [] { return support::Service::Traffic{}; }};
    Client::Target target;
    std::atomic<int> opens = 0;
    std::atomic<int> closes = 0;
    std::atomic<int> pings = 0;
    // Declared last and so destroyed first, while the counters and the service that it may still
    // use are alive.
    std::unique_ptr<Client> client;
};

TEST_F(SocketIoClient, TalksOnlyToAServerThatProvesItsName) {
    startService();
    const std::string portAndPath = target.url.substr(target.url.rfind(':'));
    // The first two rows lack a usable CA file. The others have the right one and fail through
    // their address: another host name, no encryption, or no host at all.
    const std::pair<std::string, std::string> refused[] = {
        {target.url, ""},
        {target.url, "/no/such/file"},
        {"wss://localhost" + portAndPath, target.caFile},
        {"ws://127.0.0.1" + portAndPath, target.caFile},
        {"wss://", target.caFile},
    };
    for (const auto& [url, caFile] : refused) {
        SCOPED_TRACE(url + " trusting " + caFile);
        newClient().connect({url, target.query, caFile});
        expectEnd(0);
    }
    EXPECT_THAT(service.heard("/socket"), testing::IsEmpty()) << "the login has leaked";
}

TEST_F(SocketIoClient, AnEarlyEmitWaitsAndAHandlerMayClose) {
    startService();
    // The message is given before connect, so it has to be kept until the connection opens. Its
    // acknowledgement then closes the client from inside the client's own callback.
    newClient().emit("6", {"text"}, [this](const ValueVector&) { client->close(); });
    client->connect(target);
    expectEnd(1);
}

TEST_F(SocketIoClient, ConnectingEndsAtItsLimitOrWhenGivenUp) {
    startService();
    // A frozen service leaves the attempt hanging, so the first client can end only through close
    // and the second only through its limit of 200 ms.
    service.freeze();
    newClient().connect(target);
    client->close();
    expectEnd(0);

    target.connectLimit = 200ms;
    newClient().connect(target);
    expectEnd(0);
}

TEST_F(SocketIoClient, AnswersHeartbeatsAndGivesUpOnSilence) {
    service.heartbeat = {.intervalMillis = 50, .timeoutMillis = 3000};
    startService();
    newClient().onPingSent = [this] { ++pings; };
    client->connect(target);
    // The server sends the next one only after an answer.
    awaitInRealTime([this] { return pings >= 3; }, "heartbeats");
    EXPECT_EQ(closes, 0);
    // Nothing here calls close: the client has to end by itself when the heartbeats stop.
    service.freeze();
    expectEnd(1);
}

}  // namespace
