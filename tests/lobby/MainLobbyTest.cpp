/*
 * Walks through the main lobby as a player meets it: its buttons, countdowns, notices, banners and
 * the ways into a game. A test first sets up the account, service configuration or host, then
 * arrives, and checks what shows and what was logged or sent. Player values can also be changed in
 * place, but a lobby already built needs reenter or refreshComponents to take them up. Popups
 * stack above the lobby, so a test closes them before it taps a lobby button again.
 */
#include "cards/offline/OfflineGamePlay.h"
#include "framework/Probes.h"
#include "friends/banners/FriendBanner.h"
#include "lobby/MaintenancePopup.h"
#include "lobby/OnlineLobby.h"
#include "lobby/UpdatePopup.h"
#include "skeleton/Skeleton.h"
#include "support/LobbyTest.h"

namespace Tarlow {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class MainLobbyTest : public support::LobbyTest {
protected:
    static void setPlayer(const ValueMap& values) {
        for (const auto& [key, value] : values) game().playerVO->setValueFor(key, value);
    }
    static int player(const char* key) { return game().playerVO->getIntValueFor(key); }

    /// Builds the lobby anew, for a player with these values.
    void reenter(const ValueMap& values = {}, bool fromGame = false) {
        setPlayer(values);
        goTo<MainLobby>(fromGame);
        frames();
        waitForLobby();
    }

    std::string textOf(const std::string& name) const {
        // The cast gives null both for a missing node and for one that is not a Label, so either
        // reads "(hidden)" and the comparison fails with a clear message.
        const auto* text = dynamic_cast<Label*>(find(name));
        return text ? text->getText() : "(hidden)";
    }

    int iconsPlaying(const std::string& animation) const {
        // The lambda is a projection: it turns each skeleton into the name of the animation on
        // track 0, which count then compares.
        return std::ranges::count(findAll<Skeleton>(), animation, [](Skeleton* icon) { return icon->playing(0); });
    }

    // Changes the configuration at the service alone; the game learns of it when it next fetches
    // it.
    void configureUpdate(const ValueMap& rules) {
        service.command({{"do", "config"}, {"patch", ValueMap{{"game_config", ValueMap{{"update", rules}}}}}});
    }
};

TEST_F(MainLobbyTest, GreetsAnEstablishedPlayerAndLeadsToEachWayToPlay) {
    host.fillsAds = true;
    arriveInLobby({{"name", "Asha"}, {"coins", 12500}, {"cash", 24}, {"xp", 40}});
    picture("MainLobby");
    EXPECT_TRUE(sees("Asha") && sees("12.50K"));
    EXPECT_FALSE(sees("Connect") || sees("hand") || sees("arenaCounter") || sees("TaskBadge"));
    EXPECT_THAT(popups().getPopupStack(), IsEmpty());
    EXPECT_THAT(sounds.looping(), ElementsAre("sounds/home_bgm.mp3"));

    for (const auto& [tile, title] : {std::pair{"quickPlay", "1 Round Match"}, {"online", "5 Rounds Match"}}) {
        tap(tile);
        waitFor(title);
        press(Key::Back);
        waitForLobby();
    }
    // The music went on through both popups and the returns from them; a restart would add a
    // second entry.
    EXPECT_EQ(std::ranges::count(sounds.played, "sounds/home_bgm.mp3"), 1);
    EXPECT_THAT(host.visibleBanners, IsEmpty());

    press(Key::Back);
    tap("Resume");
    EXPECT_EQ(host.logged("banner_ads", "main_menu_exit"), 1);

    // The quotation mark must reach seat 0 unchanged, which would fail if the name were put
    // unescaped into JSON on the way. The computer's players fill the other seats.
    setPlayer({{"name", "A\"sha"}});
    tap("computer");
    waitFor<OfflineGamePlay>();
    EXPECT_EQ(game().seatedPlayer(0)->getStrValueFor("name"), "A\"sha");
    EXPECT_EQ(game().seatedPlayer(3)->getStrValueFor("name"), "Bot-3");
}

TEST_F(MainLobbyTest, EachFeatureOpensFromItsButtonAndLeadsBack) {
    arriveInLobby({{"coins", 5000}});
    // The task popup is looked up under POPUP_ID_NONE, so its row checks for a popup with that id
    // like the others do with theirs.
    const std::pair<const char*, PopupId> features[] = {{"pwf", POPUP_ID_PWF},
                                                        {"Store", POPUP_ID_IAP},
                                                        {"Inventory", POPUP_ID_INVENTORY},
                                                        {"Task", POPUP_ID_NONE},
                                                        {"leaderboard", POPUP_ID_LEADERBOARD},
                                                        {"arena", POPUP_ID_ARENA},
                                                        {"spinWheel", POPUP_ID_LUCKY_SPIN},
                                                        {"giftBox", POPUP_ID_FREE_COINS},
                                                        {"tenRupee", POPUP_ID_TEN_RUPEE_IAP},
                                                        {"hudAddCash", POPUP_ID_IAP},
                                                        {"btnSettings", POPUP_ID_SETTINGS}};
    for (const auto& [button, id] : features) {
        SCOPED_TRACE(button);
        tap(button);
        // A popup may be there while its content still loads, so the loader must be gone too. The
        // extra second lets it settle before Back is pressed.
        waitUntil([id] { return popups().getPopupWithId(id) && !isLoaderShown(); });
        wait(1);
        press(Key::Back);
        wait(0.5f);
        // Stops the test here, since a popup left open would cover the next button and make the
        // later rows fail for the wrong reason.
        ASSERT_THAT(popups().getPopupStack(), IsEmpty());
    }
    // Opening the arena in the loop above has taken away its "new" mark.
    EXPECT_FALSE(sees("arenaNew"));
}

TEST_F(MainLobbyTest, AnInterstitialFollowsAGameOnlyWhenOneIsReady) {
    arriveInLobby();
    const auto comeBackFromAGame = [this] {
        tap("computer");
        waitFor<OfflineGamePlay>();
        reenter({}, true);
    };
    game().setIntegerForKey("GamePlayExitType", EXIT_TYPE_ENDED_CLASSIC);
    // No ad is ready on this return. One that becomes ready afterwards must not appear when the
    // lobby is merely built again, even with fromGame set; another game has to be played first.
    comeBackFromAGame();
    host.makeReady(AD_TYPE_INTERSTITIAL);
    reenter({}, true);
    EXPECT_THAT(host.shownAds, IsEmpty());

    comeBackFromAGame();
    EXPECT_THAT(host.shownAds, SizeIs(1));
    EXPECT_EQ(host.logged("interstitial_ads", "TRW_Classic_Post"), 1);
    // The exit type is cleared once the ad was shown, so the same game cannot bring a second one.
    EXPECT_EQ(game().getIntegerForKey("GamePlayExitType"), EXIT_TYPE_NONE);
}

TEST_F(MainLobbyTest, CountdownsRunOutAndTheRewardsBecomeAvailable) {
    arriveInLobby();
    // 86399 seconds is one short of a day and reads 23:59:59. Five free coin ads viewed out of
    // five leave a counter of 0, and with no spins left either, both icons play the disabled
    // animation.
    reenter({{"dailySpinTimeLeft", 86399},
             {"dailySpinAdsLeft", 0},
             {"freeCoinTimeLeft", 3},
             {"freeCoinAdsViewed", 5},
             {"arenaUnclaimedRewardCount", 3},
             {"isTaskNotification", true},
             {"isPlayWithFriendsNotification", true}});
    picture("MainLobby_Waiting");
    EXPECT_EQ(textOf("coinTimer2"), "23:59:59");
    EXPECT_EQ(textOf("coinTimer1"), "00:00:03");
    EXPECT_EQ(textOf("freeCoinCounter"), "0");
    EXPECT_EQ(textOf("arenaCounter"), "3");
    EXPECT_EQ(iconsPlaying("Static_Disable"), 2);
    EXPECT_FALSE(sees("Available"));

    // The service has a fresh ladder by now.
    wait(4);
    EXPECT_TRUE(sees("freecoinavailable"));
    EXPECT_EQ(textOf("freeCoinCounter"), "5");
    EXPECT_EQ(iconsPlaying("Free_Rewards"), 1);
}

TEST_F(MainLobbyTest, AClaimRestartsItsCountdownWhichAllowsForTimeAway) {
    arriveInLobby();
    EXPECT_EQ(textOf("luckyspincounter"), "4");
    // Spin ads remain, so the spin stays available despite its 600 seconds. The free coins are
    // used up and show their 900 seconds as 00:15:00.
    setPlayer(
        {{"dailySpinTimeLeft", 600}, {"dailySpinAdsLeft", 2}, {"freeCoinTimeLeft", 900}, {"freeCoinAdsViewed", 5}});
    lobby()->refreshComponents(REMINDER_LUCKY_SPIN);
    lobby()->refreshComponents(REMINDER_FREE_COINS);
    EXPECT_TRUE(sees("spinAvailable"));
    EXPECT_EQ(textOf("luckyspincounter"), "2");
    EXPECT_EQ(textOf("coinTimer1"), "00:15:00");

    runningEngine().setInBackground(true);
    clock.advance(20);
    runningEngine().setInBackground(false);
    wait(1.1f);
    // 900 less 20 seconds away and 1 of waiting is 879, or 00:14:39. The stored spin time is at
    // 600 - 22 = 578, since a stored value can be a second ahead of its label.
    EXPECT_EQ(textOf("coinTimer1"), "00:14:39");
    EXPECT_EQ(player("dailySpinTimeLeft"), 578);

    // More milliseconds than 32 bits hold.
    runningEngine().setInBackground(true);
    // Thirty days are 2,592,000,000 milliseconds, above the signed 32-bit limit of 2,147,483,647.
    // The time left goes below zero and is not held at 0.
    clock.advance(30 * 86400);
    runningEngine().setInBackground(false);
    EXPECT_EQ(player("dailySpinTimeLeft"), 578 - 30 * 86400);
}

TEST_F(MainLobbyTest, TheCountdownsGoOnWhileAnotherLobbyIsShown) {
    arriveInLobby();
    const double now = GameController::currentTimeMillis();
    // An hour passes in the other lobby: the spin, due in 7200 seconds, has 3600 left, while the
    // ladder, which resets after 1800, is long over.
    changeAccount({{"spin", ValueMap{{"dueAt", now + 7200e3}, {"videos", 3}}},
                   {"ladder", ValueMap{{"resetsAt", now + 1800e3}, {"steps", 5}}}});
    tap("online");
    waitFor("First Place");
    jump(3600);
    tap("btn_back");
    waitForLobby();

    const int spinLeft = player("dailySpinTimeLeft");
    EXPECT_NEAR(spinLeft, 3600, 2);
    // The label may still show the second before the stored value, so both texts are accepted.
    EXPECT_THAT(textOf("coinTimer2"),
                AnyOf(GameController::getDisplayTime(spinLeft), GameController::getDisplayTime(spinLeft + 1)));
    // The free coins ran out meanwhile, and the service has a fresh ladder by now.
    EXPECT_TRUE(sees("freecoinavailable"));
    EXPECT_EQ(textOf("freeCoinCounter"), "5");
}

TEST_F(MainLobbyTest, AfterTheTutorialOnlyTheQuickGameCanBeTapped) {
    arriveInLobby({{"tutorialFlag", 1}, {"coins", 5000}});
    picture("MainLobby_FirstGame");
    EXPECT_TRUE(sees("Let's play your first Game!"));
    // Taps where the computer tile lies, since the hint is expected to keep the tap from it. Back
    // must do nothing either, or the player could leave the first game unplayed.
    tapAt(find("computer")->getWorldBounds().centre());
    press(Key::Back);
    wait(0.3f);
    ASSERT_TRUE(lobby());
    EXPECT_THAT(popups().getPopupStack(), IsEmpty());

    // Without a connection the hint would lock the player in.
    service.stop();
    tap("Home");
    waitUntil([this] { return sees("connect") && !isLoaderShown(); });
    EXPECT_FALSE(sees("hand"));
    service.start();
    tap("connect");
    waitUntil([this] { return sees("hand") && !isLoaderShown(); });

    tap("firstGame");
    waitFor("Let's play the first lobby!");
}

TEST_F(MainLobbyTest, AForcedUpdateCannotBeClosedAndAnOptionalOneComesOnce) {
    // Both limits at 1000 ask for an update; the hard one decides that the popup has no close
    // button and ignores Back.
    configureUpdate({{"androidHard", 1000}, {"androidSoft", 1000}});
    arriveInLobby();
    EXPECT_FALSE(sees("btn_close"));
    tap("Update Now");
    press(Key::Back);
    wait(0.3f);
    EXPECT_THAT(host.storePages, SizeIs(1));
    EXPECT_THAT(popups().getPopupStack(), SizeIs(1));
    EXPECT_TRUE(find<UpdatePopup>());

    // What waits behind it comes when it closes.
    configureUpdate({{"androidHard", 1}});
    service.account({{"xp", 150}});
    launch();
    waitForLobby();
    picture("UpdatePopup");
    // The 150 xp give a level to claim, but the claim waits until the update popup is gone. The
    // Back that closes it must not open the exit popup as well.
    EXPECT_THAT(service.heard(EMIT_LEVEL_CLAIM), IsEmpty());
    press(Key::Back);
    wait(0.3f);
    EXPECT_FALSE(find<UpdatePopup>() || popups().getPopupWithId(POPUP_ID_EXIT));
    EXPECT_THAT(service.heard(EMIT_LEVEL_CLAIM), SizeIs(1));
}

TEST_F(MainLobbyTest, UnderMaintenanceEveryTapAsksAgain) {
    configureUpdate({{"isMaintenance", true}});
    arriveInLobby();
    picture("MaintenancePopup");
    // A return from elsewhere meets the notice already shown.
    runningEngine().setInBackground(true);
    // A long absence makes the lobby check again on return, and a second notice on top of the
    // first would show as a count of 2.
    jump(700);
    runningEngine().setInBackground(false);
    wait(1);
    EXPECT_EQ(std::ranges::count_if(popups().getPopupStack(),
                                    [](const auto& popup) { return dynamic_cast<MaintenancePopup*>(popup.get()); }),
              1);
    tap("Okay");
    tap("online");
    tap("Okay");
    // One notice for the arrival and one for the tap on "online"; the return from the background
    // adds none.
    EXPECT_EQ(host.logged("pop_up_shown", "MaintenancePopup"), 2);

    configureUpdate({{"isMaintenance", false}});
    // The tap itself asks the service again, so the match opens without a restart once maintenance
    // is over.
    tap("quickPlay");
    waitFor("1 Round Match");
}

TEST_F(MainLobbyTest, AChallengeThatOpenedTheGameIsAcceptedOnce) {
    host.notificationData = R"({"type": "push", "data": "challengeRequest", "extraData":
        {"table": {"lobbyId": 1, "privateCode": "123456"}, "challenge": {"_id": "challenge-1"}}})";
    // Dropping both answers leaves the lobby waiting, so the test can give them itself through
    // ackListener and look at each step between them.
    service.fault(EMIT_CHALLENGE_ACK, {{"drop", true}});
    service.fault(EMIT_JOIN_ROOM, {{"drop", true}});
    arriveInLobby({{"coins", 500}});
    EXPECT_THAT(service.heard(EMIT_CHALLENGE_ACK), ElementsAre(ValueMap{{"challengeId", "challenge-1"}, {"flag", 4}}));
    // The launch data must be emptied once used, or the next lobby would accept the same challenge
    // again.
    EXPECT_THAT(host.notificationData, IsEmpty());

    sockets().ackListener(EMIT_CHALLENGE_ACK, R"({"status": 200, "data": {"flag": 4}})");
    frames();
    // The private code travels from the notification to the join request, which is sent after the
    // challenge was acknowledged.
    EXPECT_THAT(service.heard(EMIT_JOIN_ROOM), ElementsAre(ValueMap{{"privateCode", "123456"}}));
    EXPECT_TRUE(isLoaderShown());

    sockets().ackListener(EMIT_JOIN_ROOM, R"({"status": 400, "data": {"message": "room_full"}})");
    waitFor("Can't join since room is full!");
    EXPECT_FALSE(isLoaderShown());
}

TEST_F(MainLobbyTest, ResumingARoomsGameIsLoggedWithItsLength) {
    arriveInLobby();
    setPlayer({{"mode", GAME_MODE_FRIENDS}, {"tableId", "table-1"}});
    // Five rounds give "classic" and lobbyId 2 gives the number, so the friends' game is logged as
    // pwf_classic_2_resume.
    sockets().rejoinRoomListener(R"({"data": {"rounds": 5, "lobbyId": 2}})");
    EXPECT_EQ(host.logged("pwf_mode_status", "pwf_classic_2_resume"), 1);
    EXPECT_EQ(scenes().currentSceneId, SCENE_ID_GAMEPLAY);
}

TEST_F(MainLobbyTest, ResumingAGameOfAnUnknownModeIsLoggedAsClassic) {
    arriveInLobby();
    // Mode 0 names no known mode; the log falls back to the classic event and drops the "pwf"
    // prefix.
    setPlayer({{"mode", 0}, {"tableId", "table-1"}});
    sockets().rejoinRoomListener(R"({"data": {"rounds": 5, "lobbyId": 2}})");
    EXPECT_EQ(host.logged("classic_mode_status", "classic_2_resume"), 1);
}

TEST_F(MainLobbyTest, ALobbyThatReplacesItselfKeepsListening) {
    const WeakPtr<MainLobby> first = arriveInLobby();
    sockets().emit(EMIT_LEAVE_GAME);
    // The weak pointer empties when the old lobby is destroyed. Waiting for that matters: if its
    // teardown removed the listeners of its successor, the badge pushed next would not appear.
    waitUntil([&] { return !first; });
    waitForLobby();

    service.push(ZServer::SOCKET_EVENT_NOTIFICATION_BADGE, {{"data", ValueMap{{"type", "task"}}}});
    waitFor("TaskBadge");
    EXPECT_FALSE(sees("pwfBadge"));
}

TEST_F(MainLobbyTest, FriendBannersMakeWayForPopupsAndComeBack) {
    arriveInLobby();
    const auto pushNews = [this] {
        const ValueMap user{{"name", "Meera"}, {"image", 4}, {"level", 7}, {"isOnline", true}};
        service.push(ZServer::SOCKET_EVENT_FRD_ONLINE, {{"data", ValueMap{{"user", user}}}});
        service.push(ZServer::SOCKET_EVENT_CHALLENGE_REQUEST, {{"user", user}, {"flag", 1}});
        wait(0.5f);
    };
    // News that arrives while this popup is open is dropped and not kept for later, so no banner
    // appears once it closes.
    open<probes::Popup>(POPUP_ID_IAP);
    pushNews();
    popups().dismiss();
    EXPECT_FALSE(find<FriendBanner>());

    pushNews();
    picture("MainLobby_Banner");
    const Node* challenge = lobby()->getChildByTag(NOTIFICATION_TAG_CHALLENGE);
    const Node* friendOnline = lobby()->getChildByTag(NOTIFICATION_TAG_FRIEND_ONLINE);
    ASSERT_TRUE(challenge && friendOnline);

    // The settings popup hides the friend's banner but leaves the challenge in view, while the IAP
    // popup hides both. The banners are hidden and not removed, so the same two nodes show again
    // after the popup closes.
    for (const PopupId id : {POPUP_ID_SETTINGS, POPUP_ID_IAP}) {
        open<probes::Popup>(id);
        lobby()->checkForNotificationsVisiblity();
        EXPECT_EQ(challenge->isVisible(), id != POPUP_ID_IAP);
        EXPECT_FALSE(friendOnline->isVisible());
        popups().dismiss();
        EXPECT_TRUE(challenge->isVisible() && friendOnline->isVisible());
    }
}

}  // namespace
}  // namespace Tarlow
