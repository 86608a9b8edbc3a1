/*
 * Checks the daily tasks from the lobby: progress after a real game, claiming, the badge and the
 * list's renewal at midnight. A claim goes through the cell that holds the task's title, and its
 * result is read from the texts, the balances and the loader. To reach midnight, the tests ask the
 * server for the seconds left and jump to just before it.
 */
#include "RewardsTest.h"
#include "rewards/TaskCell.h"
#include "rewards/TaskPopup.h"

namespace Tarlow {
namespace {

class TaskPopupTest : public RewardsTest {
protected:
    void claim(const std::string& task) {
        const Node* title = find(task);
        ASSERT_NE(title, nullptr);
        // Several cells may have a "claim" button, so the right one is reached through the title's
        // parent.
        tap(title->getParent()->getChildByName("claim"));
        wait(3);
    }
};

TEST_F(TaskPopupTest, APlayedGameAdvancesATaskWhichPaysAndClearsItsBadge) {
    EXPECT_FALSE(sees("TaskBadge"));
    sitDown();
    playUntilPhase("over");
    // No level-up is to come between the table and the tasks.
    changeAccount({{"xp", 0}, {"coins", 5000}});
    goTo<MainLobby>(false);
    waitForLobby();
    EXPECT_TRUE(sees("TaskBadge"));

    openFromLobby("Task");
    picture("TaskPopup");
    EXPECT_TRUE(sees("1/1") && sees("1/15"));
    // Only the first claim meets this fault; the second one pays 150.
    service.fault("/user/task/claim", {{"status", 500}});
    claim("Play an online game");
    EXPECT_FALSE(sees("Claimed"));
    claim("Play an online game");
    picture("TaskPopup_Claimed");
    expectBalances(5150);
    EXPECT_FALSE(sees("1/1") || sees("TaskBadge"));

    press(Key::Back);
    openFromLobby("Task");
    EXPECT_EQ(countOf("Claimed"), 1);
}

TEST_F(TaskPopupTest, AtMidnightTheNewTasksReplaceTheOld) {
    const auto secondsLeft = [this] {
        return await([](auto done) { server().getTaskList(done); }).json()["data"]["refreshTime"].asInt();
    };
    jump(secondsLeft() - 3);
    openFromLobby("Task");
    EXPECT_TRUE(sees("00:00:03"));
    wait(4.2f);
    EXPECT_TRUE(sees("23:59:59"));
    EXPECT_EQ(findAll<TaskCell>().size(), 5u);

    // The countdown goes on while the game is put away.
    stayAway(kDay / 2);
    // From 23:59:59, half a day away and this second leave 11:59:58.
    wait(1);
    EXPECT_TRUE(sees("11:59:58"));
}

TEST_F(TaskPopupTest, AClaimAnsweredAfterTheNewTasksCameIsStillShown) {
    const auto secondsLeft = [this] {
        return await([](auto done) { server().getTaskList(done); }).json()["data"]["refreshTime"].asInt();
    };
    jump(secondsLeft() - 3);
    // The name counts whole days since the epoch, in milliseconds: kDay * 1000 is 86,400,000.
    const std::string today = "day" + std::to_string(static_cast<std::int64_t>(clock.nowMillis()) / (kDay * 1000));
    const ValueMap blank{{"counters", ValueMap{}}, {"claimed", ValueVector{}}};
    ValueMap daily = blank, once = blank;
    daily["name"] = today;
    // One counted game makes the task claimable without playing.
    daily["counters"] = ValueMap{{"online_game", 1}};
    once["name"] = "once";
    changeAccount({{"tasks", ValueMap{{"daily", daily}, {"oneTime", once}}}});
    openFromLobby("Task");
    // Paid before midnight, answered after the new list has come.
    const ValueMap paid{{"coins", 5150}, {"isTaskNotification", false}};
    // Midnight is less than 3 s off and the answer takes 6 s, so it meets the new list; claim and
    // the next wait together last 7 s.
    service.fault("/user/task/claim", {{"delay", 6000}, {"status", 200}, {"body", ValueMap{{"data", paid}}}});
    claim("Play an online game");
    wait(4);
    EXPECT_EQ(game().playerVO->getIntValueFor(PlayerDetailVO::kCoins), 5150);
    EXPECT_TRUE(sees(GameController::getDigitInNumberFormat(5150)));
    EXPECT_FALSE(isLoaderShown());
}

}  // namespace
}  // namespace Tarlow
