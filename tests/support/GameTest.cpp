/*
 * Runs the game under the driver, either from its usual first scene or from an empty lounge with a
 * ready player. A launch stops the old engine, replaces the application and starts again in the
 * same folder. Before each frame, requests under way are waited for in real time, so that their
 * outcome does not depend on the machine's speed.
 */
#include "support/GameTest.h"

#include <algorithm>

#include "core/AppDelegate.h"
#include "core/screen/Screen.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "server/SocketManager.h"
#include "socketio/Client.h"
#include "store/inventory/InventoryManager.h"
#include "support/RealTime.h"

namespace support {
namespace {

using namespace Tarlow;

// launchEmpty counts these sheets to know how many frames to run.
const ZLayer::AssetDescriptor emptyLoungeAssetList{
    .plistList = {"Common/Common.plist", "CountryList/CountryList.plist", "Hud/Hud.plist"}};

constexpr const char* kPlayer = R"({
    "_id": "user-1", "playerId": "482913", "name": "Asha", "country": 0, "image": 2,
    "inventorySelectedFrame": 1, "inventorySelectedCard": 1, "coins": 5000, "cash": 10,
    "level": 3, "xp": 340, "startXp": 250, "endXp": 450, "tutorialFlag": 3,
    "win": 9, "winStreak": 1, "bestWinStreak": 3, "totalWinningCoins": 4200,
    "stats": [{"played": 14, "win": 6}, {"played": 8, "win": 3}, {"qPlayed": 2, "qWin": 1, "cPlayed": 1, "cWin": 0}],
    "bidsMet": {"totalRoundsPlayed": 54, "bidsAchieved": 41}, "leaderboardPlacements": [0, 1, 0, 2, 0],
    "dailySpinTimeLeft": 0, "dailySpinAdsLeft": 3, "freeCoinTimeLeft": 0, "freeCoinAdsViewed": 0,
    "settings": {"notification": true, "chatMute": false}
})";

class EmptyLounge : public GameScene {
public:
    EmptyLounge() : GameScene(emptyLoungeAssetList, 0) {}

private:
    void AssetsLoaded() override {
        GameScene::AssetsLoaded();
        add(scaled(Sprite::fromFile("res/BG/menuBg.jpg"), 1.18f), visibleCentre());
    }
    Node* CreateCustomLayoutObject(ZLayer::LayoutData) override { return nullptr; }
    // The sheets stay for the scenes that a test goes on to.
    void onExit() override { Layer::onExit(); }
};

class EmptyLoungeDelegate : public AppDelegate {
public:
    using AppDelegate::AppDelegate;

private:
    void showFirstScene() override {
        if (display().language() == "hi") game().setIntegerForKey("curLangId", 1);
        // The player is set after the configuration, the order that reconfigure keeps too.
        game().setGlobalConfigVOs(files().read("res/ConfigConstant").value_or(""));
        inventory().startWithInventory({});
        *game().playerVO = PlayerDetailVO(PlayerDetailVO::kPlayerName, parseJson(kPlayer)->asMap());
        goTo<EmptyLounge>();
    }
};

/// The test keeps its host; the game only borrows it.
ZNative::HostFactory lend(RecordingHost& host) {
    // The deleter does nothing, so the game's last reference leaves the host alone. The host must
    // outlive the game.
    return [&host] { return std::shared_ptr<ZNative::NativeImpl>(&host, [](ZNative::NativeImpl*) {}); };
}

}  // namespace

GameTest::GameTest() : makeHost(lend(host)) {}

// Not left to the base class, which would stop the engine only after the application, the host and
// the settings were gone.
GameTest::~GameTest() { stop(); }

void GameTest::launch() { launchWith(std::make_unique<AppDelegate>(settings, makeHost)); }

void GameTest::launchEmpty() {
    launchWith(std::make_unique<EmptyLoungeDelegate>(settings, makeHost));
    // Three sheets and two more make five frames, and a longer list gets more by itself.
    frames(static_cast<int>(emptyLoungeAssetList.plistList.size()) + 2);
}

void GameTest::reconfigure(const std::string& sectionsJson) {
    // A copy and not a reference, as the next call may change the player in place.
    const PlayerDetailVO player = *game().playerVO;
    game().setGlobalConfigVOs(sectionsJson);
    *game().playerVO = player;
}

void GameTest::launchWith(std::unique_ptr<Application> application) {
    // The engine runs on the old application, so it has to go before that is replaced.
    stop();
    application_ = std::move(application);
    start(*application_);
}

long GameTest::openPopups(int popupId) {
    return std::ranges::count_if(Tarlow::popups().getPopupStack(),
                                 [&](const auto& popup) { return popup->getPopupId() == popupId; });
}

void GameTest::beforeFrame() {
    // At rest means no transfer under way, and a socket client that is closed or was never made.
    const auto isAtRest = [] {
        const socketio::Client* client = sockets().getClient();
        return http().transfersUnderWay() == 0 &&
               (!client || client->progress().phase == socketio::Client::Phase::Closed);
    };
    // The virtual clock does not move the network, so the wait is in real time. Without traffic it
    // is skipped.
    if (!isAtRest()) awaitInRealTime(isAtRest, "a request to fail");
}

std::string GameTest::translated(const std::string& text) const { return game().getLanguageString(text); }

}  // namespace support
