/*
 * Tries out the offline lobby: which buttons do something without a network, what the back key
 * does, and how the dealer idles. The fixture goes to the lobby after an empty launch and lets it
 * settle before each test.
 */
#include "cards/lobby/OfflineLobby.h"
#include "core/screen/Dealer.h"
#include "support/GameTest.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OfflineLobbyTest : public support::GameTest {
protected:
    void SetUp() override {
        launchEmpty();
        goTo<OfflineLobby>();
        wait(1.3f);
    }
};

TEST_F(OfflineLobbyTest, OnlineFeaturesOnlyClickAndConnectSaysThatThereIsNoNetwork) {
    picture("OfflineLobby");
    EXPECT_THAT(sounds.looping(), ElementsAre("sounds/home_bgm.mp3"));
    for (const char* feature : {"quickPlay", "online", "pwf", "Store", "Inventory", "Task", "leaderboard", "arena",
                                "spinWheel", "giftBox", "tenRupee"}) {
        // Cleared before each tap, so that the tap sound has to be the only one that follows.
        sounds.played.clear();
        tap(feature);
        EXPECT_THAT(sounds.played, ElementsAre(ZLayer::kTapSound)) << feature;
    }

    for (std::size_t taps = 1; taps <= 2; ++taps) {
        tap("Connect");
        // Each tap must bring its own toast before the next. The first is logged as
        // connect_button_ftue and the second as connect_button, once each.
        waitUntil([&] { return host.toasts.size() == taps; });
    }
    EXPECT_EQ(host.toasts.back(), "No Internet connection!");
    EXPECT_EQ(host.logged("offline_button", "connect_button_ftue"), 1);
    EXPECT_EQ(host.logged("offline_button", "connect_button"), 1);
}

TEST_F(OfflineLobbyTest, TheBackKeyClosesAPopupOrAsksWhetherToQuit) {
    tap("btnSettings");
    waitFor("SETTINGS");
    press(Key::Back);
    EXPECT_THAT(popups().getPopupStack(), IsEmpty());

    // Forgets what the settings logged, so that the check at the end covers only the exit
    // question.
    host.events.clear();
    press(Key::Back);
    wait(0.3f);
    picture("ExitPopup");
    tap("Resume");
    press(Key::Back);
    tap("Exit");
    EXPECT_TRUE(runningEngine().hasQuit());
    EXPECT_THAT(host.events, IsEmpty());
}

TEST_F(OfflineLobbyTest, TheDealerVariesHerIdlingNowAndThen) {
    const Dealer* dealer = find<Dealer>();
    for (int cycle = 0; cycle < 2; ++cycle) {
        wait(25);
        EXPECT_EQ(dealer->playing(0), "Idle_1");
        // Idle_1 has to last at least 25 s, then give way to Idle_2 within 21 s and return within
        // 10 s, twice over.
        waitUntil([&] { return dealer->playing(0) == "Idle_2"; }, 21);
        waitUntil([&] { return dealer->playing(0) == "Idle_1"; }, 10);
    }
}

}  // namespace
}  // namespace Tarlow
