/*
 * Plays through the arena from the lobby: claiming marker rewards, browsing crowns and rules, and
 * celebrating new crowns. Points are given to the account at the service, the popups are worked by
 * taps, and the balances are then compared at the service, in the player object and on screen.
 * Faults put on single requests show what happens when an answer fails or comes late.
 */
#include <gmock/gmock.h>

#include "CompetitionTest.h"
#include "competition/ArenaCrownCollectionPopup.h"
#include "competition/ArenaCrownGratification.h"
#include "competition/ArenaPopup.h"
#include "competition/ArenaRewardCell.h"
#include "engine/scene/Progress.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;

class ArenaTest : public CompetitionTest {
protected:
    /// With `crowns` won and celebrated before, and `points` earned since.
    void arriveWith(int crowns, int points) {
        // The points are credited before the launch, so the lobby already meets them on arrival.
        const Value account = rememberLogin({{"coins", 5000}, {"cash", 12}, {"arena", ValueMap{{"crowns", crowns}}}});
        service.command({{"do", "earnArenaPoints"}, {"user", account["_id"]}, {"points", points}});
        launch();
        waitForLobby();
    }

    /// From the left.
    std::vector<Node*> claimButtons() {
        std::vector<Node*> buttons = shownNodes();
        std::erase_if(buttons, [](Node* node) { return node->getName() != "yellow_pointer_bg_1"; });
        // Tests take buttons[0] for the leftmost marker and rely on this order.
        std::ranges::reverse(buttons);
        return buttons;
    }

    // Call it only while a claim's counter is showing; coins and cash both use this label.
    std::string counter() { return static_cast<Label*>(find("coinsLabel"))->getText(); }
};

TEST_F(ArenaTest, MarkersPayOneClaimAtATime) {
    arriveWith(1, 220);
    enter("arena");
    wait(0.5f);
    picture("ArenaPopup");
    EXPECT_TRUE(sees("220/300") && sees("SILVER"));
    // 220 of 300 is 73.3 percent, shown as 73.
    EXPECT_EQ(find<Progress>()->getPercentage(), 73);
    const std::vector<Node*> buttons = claimButtons();
    ASSERT_EQ(buttons.size(), 2u);

    // The failed claim must leave both markers to be claimed again. The fault is used up by that
    // one request.
    service.fault("/arena/claimReward", {{"status", 500}});
    tap(buttons[0]);
    wait(0.2f);
    EXPECT_EQ(claimButtons().size(), 2u);

    service.fault("/arena/claimReward", {{"delay", 500}});
    // While the first claim awaits its answer, a second tap on it and a tap on its neighbour must
    // both do nothing, so just one button disappears.
    for (Node* button : {buttons[0], buttons[0], buttons[1]}) tap(button);
    wait(1);
    EXPECT_THAT(claimButtons(), ElementsAre(buttons[1]));
    EXPECT_EQ(counter(), game().getDigitInNumberFormat(5000));
    wait(0.6f);
    picture("ArenaPopup_claiming");

    // The second takes the counter over while the first is still counting.
    tap(buttons[1]);
    wait(3);
    // 12 cash and the reward of 3; the coins from the first claim are no longer shown here.
    EXPECT_EQ(counter(), "15");
    wait(1);
    EXPECT_FALSE(sees("coinsLabel"));
    EXPECT_EQ(host.logged("arena_event", "intermediary_reward_2_crown_2"), 1);

    press(Key::Back);
    expectBalances(6000, 15);
    EXPECT_FALSE(sees("arenaCounter"));
}

TEST_F(ArenaTest, ClosingItLosesNeitherAFlightNorALateAnswer) {
    arriveWith(0, 70);
    enter("arena");
    tap(claimButtons().at(0));
    wait(0.2f);
    // The first claim is answered and its coins are under way when the second goes out with a slow
    // answer, so closing the popup catches one of each. The two together must still bring 300
    // coins and 1 cash.
    service.fault("/arena/claimReward", {{"delay", 1000}});
    tap(claimButtons().at(0));
    tap("btn_close");
    wait(3);
    expectBalances(5300, 13);
}

TEST_F(ArenaTest, TheCollectionAndTheRulesOpenAboveIt) {
    host.makeReady(AD_TYPE_MENU_BANNER);
    arriveWith(2, 360);
    enter("arena");
    wait(0.5f);
    picture("ArenaPopup_gold");
    service.fault("/arena/crownConfig", {{"status", 500}});
    enter("Crown Collection");
    // Without its data the collection does not open, and the next tap asks again.
    EXPECT_EQ(topPopupId(), POPUP_ID_ARENA);

    enter("Crown Collection");
    wait(0.5f);
    picture("ArenaCrownCollectionPopup");
    std::vector<float> bars;
    for (Progress* bar : findAll<Progress>()) bars.push_back(bar->getPercentage());
    // The topmost bars come first, so this keeps the six of the collection and drops what the
    // arena popup beneath it adds.
    bars.resize(6);
    // The highest crown comes first: three not yet begun, the current one at 360 of 900, and two
    // completed.
    EXPECT_THAT(bars, ElementsAre(0, 0, 0, 40, 100, 100));
    EXPECT_TRUE(sees("Collected") && sees("360 / 900") && host.visibleBanners.empty());
    EXPECT_EQ(find("0 / 2400")->getOpacity(), 175);
    press(Key::Back);
    EXPECT_THAT(host.visibleBanners, ElementsAre(AD_TYPE_MENU_BANNER));

    enter("Arena Rules");
    picture("ArenaRulesPopup");
    EXPECT_TRUE(sees("ruleCoin") && sees("Playing higher lobbies will give you higher points"));
    tap("btn_close");
    tap("btn_close");
    EXPECT_EQ(topPopupId(), POPUP_ID_NONE);
    EXPECT_TRUE(host.visibleBanners.empty());
}

TEST_F(ArenaTest, EachNewCrownIsCelebratedOnce) {
    // 400 points pass the goals of two crowns, so two celebrations are due, one after the other.
    arriveWith(0, 400);
    waitFor("Bronze Crown Unlocked");
    wait(0.3f);
    picture("ArenaCrownGratification_bronze");
    press(Key::Back);
    EXPECT_TRUE(sees("Bronze Crown Unlocked"));

    // The reconnection's profile names the next crown already, which waits.
    service.cut();
    waitFor("No Connection");
    runningEngine().setInBackground(true);
    runningEngine().setInBackground(false);
    waitUntil([] { return !popups().getPopupWithId(POPUP_ID_NO_INTERNET); }, 3, "the reconnection");
    wait(0.5f);
    // The celebration on show must be neither doubled nor replaced when the profile arrives again.
    EXPECT_EQ(popups().getPopupStack().size(), 1u);
    EXPECT_FALSE(sees("Silver Crown Unlocked"));

    waitFor("Silver Crown Unlocked", 6);
    wait(3);
    picture("ArenaCrownGratification");
    wait(3);
    EXPECT_EQ(topPopupId(), POPUP_ID_NONE);
    EXPECT_EQ(service.heard("/arena/viewCrownUnlockPopup").size(), 2u);
    // Each crown pays its own reward once: 900 coins and 3 cash, then 3000 and 9.
    expectBalances(5000 + 900 + 3000, 12 + 3 + 9);
}

TEST_F(ArenaTest, AReportThatFailsOrComesLateDoesNotBringTheCrownBackInThatVisit) {
    service.fault("/arena/viewCrownUnlockPopup", {{"status", 500}});
    arriveWith(5, 15000);
    waitFor("Royal Crown Unlocked");
    wait(1);
    picture("ArenaCrownGratification_royal");
    wait(5);
    EXPECT_EQ(topPopupId(), POPUP_ID_NONE);
    // The reward comes with the service's answer to the report, so a failed report pays nothing.
    expectBalances(5000, 12);

    service.fault("/arena/viewCrownUnlockPopup", {{"delay", 2000}});
    // A new visit to the lobby celebrates the unreported crown again, and this time the late
    // answer pays 150000 coins and 90 cash.
    goTo<MainLobby>(false);
    waitFor("Royal Crown Unlocked");
    tap("btn_close");
    wait(3);
    EXPECT_EQ(topPopupId(), POPUP_ID_NONE);
    expectBalances(155000, 102);
}

TEST_F(ArenaTest, NonsenseFromTheServiceShowsWhatExists) {
    arriveWith(0, 90);
    waitFor("Bronze Crown Unlocked");
    tap("btn_close");

    // Neither the crown nor the reward's data is complete here, yet the popup must open with an
    // empty bar and still draw a cell.
    open<ArenaPopup>(ValueMap{{"crownId", 7}, {"points", 5}, {"rewards", ValueVector{ValueMap{{"type", 2}}}}});
    wait(1);
    EXPECT_EQ(find<Progress>()->getPercentage(), 0);
    EXPECT_NE(find<ArenaRewardCell>(), nullptr);

    open<ArenaCrownCollectionPopup>(
        ValueMap{{"crowns", ValueVector{ValueMap{{"name", "Tin"}}}}, {"currentCrownId", 9}});
    EXPECT_TRUE(sees("Tin"));
    EXPECT_FALSE(sees("crown_2") || sees("spade_icon_red_flag"));

    // The service pays cash, for which this popup has no picture.
    service.command({{"do", "earnArenaPoints"}, {"points", 300}});
    // The 50 coins are only what the popup is told to show. The balances follow the service, which
    // pays 3000 coins and 9 cash on top of the first crown's 900 and 3.
    open<ArenaCrownGratification>(ValueMap{{"crownId", 0}, {"coins", 50}});
    // A lone reward stands in the middle.
    EXPECT_EQ(find("coinStack5")->getPosition().x, visibleCentre().x);
    EXPECT_EQ(find("coinvalue")->getPosition().x, visibleCentre().x);
    wait(3);
    expectBalances(8900, 24);
}

}  // namespace
}  // namespace Tarlow
