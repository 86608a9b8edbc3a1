/*
 * Checks the strip that announces arena progress after a game: its text, its moving bar, the
 * reward that may follow and its own disappearance. The tests hand it a result and then look at
 * set moments, so the waits between the checks are part of what is tested.
 */
#include "competition/ArenaNotification.h"
#include "engine/scene/Progress.h"
#include "support/GameTest.h"

namespace Tarlow {
namespace {

class ArenaNotificationTest : public support::GameTest {
protected:
    void SetUp() override { launchEmpty(); }

    void announce(int points, int earned, int target, int rewardType, int crownId = 0) {
        ArenaNotification::announce({{"arenaPoints", points},
                                     {"arenaPointsEarned", earned},
                                     {"arenaPointsTarget", target},
                                     {"arenaRewardUnlockedType", rewardType},
                                     {"crownId", crownId}},
                                    visibleCentre() + Vec2{0, 472});
        // Every caller's timing starts half a second into the strip.
        wait(0.5f);
    }
};

TEST_F(ArenaNotificationTest, TheBarFillsByWhatTheGameEarned) {
    announce(150, 0, 500, -1);
    EXPECT_FALSE(sees("Arena Progress"));

    announce(150, 30, 500, -1);
    EXPECT_TRUE(sees("180/500"));
    // The text gives the new total at once, while the bar still stands at the old one: 150 of 500
    // is 30 percent, and a second later 180 of 500 is 36.
    EXPECT_EQ(find<Progress>()->getPercentage(), 30);
    wait(1);
    picture("ArenaNotification");
    EXPECT_EQ(find<Progress>()->getPercentage(), 36);
    wait(2);
    EXPECT_EQ(find<ArenaNotification>(), nullptr);

    // A target of 0 must leave the bar empty rather than divide by it.
    announce(0, 5, 0, -1);
    wait(1);
    EXPECT_EQ(find<Progress>()->getPercentage(), 0);
}

TEST_F(ArenaNotificationTest, AnUnlockedRewardFollowsTheProgress) {
    const struct {
        int type, crownId;
        const char *text, *shownPicture, *pictureName;
    } cases[] = {
        {0, 0, "Coin Reward Unlocked!", "coinStack5", "ArenaNotification_coins"},
        {1, 0, "Cash Reward Unlocked!", "cash_2", "ArenaNotification_cash"},
        {2, 1, "New Crown Unlocked!", "crown", "ArenaNotification_crown"},
        // A crown with no picture of its own still fills the strip's picture place.
        {2, 7, "New Crown Unlocked!", "arena_coin", "ArenaNotification_unknownCrown"},
    };
    for (const auto& [type, crownId, text, shownPicture, pictureName] : cases) {
        announce(480, 40, 500, type, crownId);
        // 480 + 40 would be 520, but the text stops at the target.
        EXPECT_TRUE(sees("500/500"));
        EXPECT_FALSE(sees(text));
        wait(3);
        picture(pictureName);
        EXPECT_TRUE(sees(text));
        EXPECT_TRUE(sees(shownPicture)) << pictureName;
        EXPECT_FALSE(sees("Arena Progress"));
        // The last two cases share their text, so the first strip must be gone before the next
        // case expects not to see it.
        wait(2);
    }
}

}  // namespace
}  // namespace Tarlow
