/*
 * Opens the popup that follows a round on made-up results and checks its ranking, texts and
 * countdown, and what it offers once the game is over. The number of rounds decides which form
 * appears: two of five leave the game running, five end it.
 */
#include "cards/OfflineTable.h"
#include "framework/ZSerialisationUtil.h"

namespace Tarlow {
namespace {

class OfflineRoundOverPopupTest : public OfflineTable<> {
protected:
    /// After `count` equal rounds, in which the user bid `usersBid` and took 4 tricks.
    void openAfter(int count, int usersBid) {
        launchEmpty();
        seatPlayers();
        const std::vector<RoundRecord> rounds(count, {{usersBid, 2, 3, 1}, {4, 3, 3, 3}});
        // The rounds go through the message text and its parser, so the popup gets its table as a
        // parsed map.
        const ValueMap message = ZLayer::ZSerialisationUtil::getValueMapFromString(pointsTableMessage(rounds));
        open<OfflineRoundOverPopup>(0, 5, message["pointsTable"].asMap(), false);
    }

    std::string textOf(const std::string& name) const { return static_cast<Label*>(find(name))->getText(); }
};

TEST_F(OfflineRoundOverPopupTest, BetweenRoundsItRanksTheColumnsCountsDownAndOffersNoWayOut) {
    openAfter(2, 2);
    picture("OfflineRoundOverPopup");
    EXPECT_TRUE(sees("Round 2"));
    EXPECT_EQ(textOf("playerName_0"), "Bot-2");
    EXPECT_EQ(textOf("playerName_3"), "Bartholomew th...");
    // Columns are ordered by place. The user, with 4 tricks on a bid of 2, gets 2.2 a round and
    // stands second behind Bot-2, whose 3.0 twice makes 6.0.
    EXPECT_EQ(textOf("score_2_1"), "2.2");
    EXPECT_EQ(textOf("score_total_0"), "6.0");

    EXPECT_THAT(textOf("time"), testing::HasSubstr("2"));
    wait(2.5f);
    EXPECT_THAT(textOf("time"), testing::HasSubstr("0"));
    press(Key::Back);
    EXPECT_TRUE(sees("Total"));
    EXPECT_FALSE(sees("Home"));
}

TEST_F(OfflineRoundOverPopupTest, TheResultFollowsTheUsersPlace) {
    const struct {
        int usersBid;
        const char *title, *event, *badge, *pictureName;
    } cases[] = {
        {4, "You Won", "comp_wins", "badge_1", "OfflineRoundOverPopup_won"},
        {2, "RESULT", "comp_wins_R2", "badge_2", "OfflineRoundOverPopup_second"},
        {8, "RESULT", "comp_loses", "", "OfflineRoundOverPopup_last"},
    };
    // Over five rounds a bid of 4 gives the user 20.0 against 15.0 for the best other seat, and a
    // bid of 2 gives 11.0 and second place. A bid of 8 fails with 4 tricks and comes last.
    for (const auto& [usersBid, title, event, badge, pictureName] : cases) {
        openAfter(5, usersBid);
        wait(1.5f);
        picture(pictureName);
        EXPECT_TRUE(sees(title));
        EXPECT_EQ(host.logged("mode_status", event), 1);
        // The counter is kept from one launch to the next. The winning case must come first, and
        // the other two must leave it at 1.
        EXPECT_EQ(game().getIntegerForKey("totalWinCounter"), 1);
        for (const std::string name : {"badge_1", "badge_2", "badge_3", "badge_4"})
            EXPECT_EQ(sees(name), name == badge);
        press(Key::Back);
        EXPECT_FALSE(sees("Total"));
    }
}

}  // namespace
}  // namespace Tarlow
