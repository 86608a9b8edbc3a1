/*
 * Joins the game, the service and its peers for one test. The constructor starts the service and
 * derives the settings from it; from then on beforeFrame keeps the service in step and stands in
 * for the heartbeat, while traffic() reports the transfers under way and the progress of each
 * socket. A login reaches the game through the device's key-value store, so rememberLogin has to
 * come before the launch.
 */
#include "support/OnlineTest.h"

#include "core/GameController.h"
#include "core/data/PlayerDetailVO.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Network.h"
#include "server/ConfigManager.h"
#include "support/Inquest.h"

namespace support {

using namespace Tarlow;

namespace {

constexpr std::int64_t kHeartbeatMillis = 25'000;

}  // namespace

Value OnlineTest::Outcome::json() const { return parseJson(text).value_or(Value{}); }

OnlineTest::OnlineTest() {
    service.start(seed);
    settings = settingsFrom(service.gameSettings()).value();
    setSendingObserver([this] {
        if (isRunning()) service.beforeSending();
    });
    inquest::open(*this, host, [this] { beforeFrame(); });
}

OnlineTest::~OnlineTest() {
    // The inquest may still let the game run, so it closes while the game and the observer are in
    // place. The observer captures this fixture and is removed before stop(), so nothing sent
    // during shutdown reaches the service through it.
    inquest::close();
    setSendingObserver(nullptr);
    stop();
}

Value OnlineTest::rememberLogin(const ValueMap& patch) {
    stop();
    const Value account = service.createPlayer(host.deviceId, patch);
    service.player = account["_id"].asString();

    const Files deviceFiles(resourceFolder(), home.path());
    KeyValueStore store(deviceFiles);
    store.set("authToken", account["token"].asString());
    if (screen.language() == "hi") store.set("curLangId", "1");
    store.set("loginGuest", "true");
    store.set("tutorialFlag", account["tutorialFlag"].asString());
    return account;
}

Value OnlineTest::launchOnline(const ValueMap& patch) {
    const Value account = rememberLogin(patch);
    launchEmpty();
    const Outcome configuration = await([](auto done) { configManager().downloadGC(done); });
    // A failed expectation is recorded without returning, so the later steps still run.
    EXPECT_EQ(configuration.code, ERROR_CODE_OK);
    game().setGlobalConfigVOs(configuration.text);

    EXPECT_TRUE(server().isAuthTokenAvailable());
    fetchProfile();
    EXPECT_EQ(await([](auto done) { sockets().connect(done); }).code, ERROR_CODE_OK);
    return account;
}

void OnlineTest::changeAccount(const ValueMap& patch) {
    service.account(patch);
    fetchProfile();
}

void OnlineTest::fetchProfile() {
    EXPECT_EQ(await([](auto done) { server().getProfile(done); }).code, ERROR_CODE_OK);
}

Peer& OnlineTest::addPeer(const std::string& name, ValueMap patch) {
    // From here on the game's player is no longer the one who logged in last.
    if (service.player.empty() && peers_.empty() && isRunning()) {
        service.player = game().playerVO->getStrValueFor("_id");
    }
    // A name in the patch wins over the argument, though the device id is still built from the
    // argument.
    patch.try_emplace("name", name);
    return connectPeer(service.createPlayer("device-of-" + name, patch));
}

Peer& OnlineTest::connectPeer(const Value& account) {
    // A list keeps its elements in place, so references handed out earlier stay valid as peers are
    // added.
    Peer& peer = peers_.emplace_back(service, account);
    peer.connect();
    EXPECT_TRUE(peer.isConnected());
    return peer;
}

void OnlineTest::jump(double seconds) {
    service.beforeFrame();
    clock.advance(seconds);
    frames();
}

void OnlineTest::beforeFrame() {
    inquest::closeIfDue();
    service.beforeFrame();
    // The heartbeat keeps real time, so it is brought forward where the game acts on it.
    if (sockets().backgroundSince == 0) {
        // While backgroundSince is zero the mark follows the clock, so the interval counts from
        // the last such frame. With a mark of 100,000 the ping goes out in the first frame at or
        // after 125,000. A leap of 60 seconds gives one ping, not two, because the mark then moves
        // to the present.
        lastHeartbeat_ = clock.nowMillis();
    } else if (sockets().isConnected() && clock.nowMillis() - lastHeartbeat_ >= kHeartbeatMillis) {
        lastHeartbeat_ = clock.nowMillis();
        service.command({{"do", "ping"}});
    }
}

Service::Traffic OnlineTest::traffic() const {
    Service::Traffic counted{.requests = isRunning() ? http().transfersUnderWay() : 0};
    const auto count = [&counted](const socketio::Client* client) {
        if (client) counted.sockets.push_back(client->progress());
    };
    if (isRunning()) count(sockets().getClient());
    for (const Peer& peer : peers_) count(peer.client());
    return counted;
}

}  // namespace support
