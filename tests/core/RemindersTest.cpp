/*
 * Checks when local reminders are scheduled, replaced and withdrawn. The tests push a notification
 * configuration into the game, set the player's switch, login and coins, and read the reminders
 * that the host holds. Idle reminders are set from the configuration as a whole, the others one at
 * a time with the seconds left.
 */
#include "core/screen/Screen.h"
#include "support/GameTest.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RemindersTest : public support::GameTest {
protected:
    void SetUp() override { launchEmpty(); }

    void configure(int change, const std::string& title) {
        // The place in the list, counted from 1, is the kind of the reminder. Entries with a time
        // are the idle ones and therefore become kinds 4 and 5; the change number tells whether
        // the list is new.
        reconfigure(R"({"local_notification": {"changeNum": )" + std::to_string(change) +
                    R"(, "idleMessages": ["Hi"], "local": [
            {"isOn": true, "title": "Spin", "content": "Ready", "coinLimit": 5000, "isRepeat": true},
            {"isOn": false, "coinLimit": 5000},
            {"isOn": false},
            {"isOn": true, "time": [1], "title": ")" +
                    title + R"("},
            {"isOn": true, "time": [2], "idleMessage": true}]}})");
    }
    static void allow(bool allowed) { game().playerVO->setValueFor("settings", "notification", allowed); }
};

TEST_F(RemindersTest, IdleOnesAreReplacedOncePerChangeAndFollowThePlayersSwitch) {
    configure(2, "First");
    ASSERT_THAT(host.reminders, ElementsAre(testing::Key(4), testing::Key(5)));
    EXPECT_EQ(host.reminders[4].json, R"({"notiType":4,"time":[1]})");
    EXPECT_EQ(host.reminders[5].json, R"({"idle":true,"msgs":["Hi"],"notiType":5,"time":[2]})");
    // The change number is still 2, so the new title is ignored until the number moves to 3.
    configure(2, "Second");
    EXPECT_EQ(host.reminders[4].title, "First");
    configure(3, "Third");
    EXPECT_EQ(host.reminders[4].title, "Third");

    game().setLoginGuest(true);
    allow(false);
    // With the switch off this call withdraws what was scheduled, and with it on it schedules the
    // idle ones again.
    game().setLocalNotification();
    EXPECT_THAT(host.reminders, IsEmpty());
    allow(true);
    game().setLocalNotification();
    EXPECT_THAT(host.reminders, ElementsAre(testing::Key(4), testing::Key(5)));
}

TEST_F(RemindersTest, ARewardsReminderNeedsTimeLeftTheSwitchAndAPlayerWithinTheCoinLimit) {
    configure(2, "");
    const auto isScheduled = [this](int kind, int seconds) {
        // A call that may not schedule also removes the earlier reminder of its kind, so the
        // result reflects this call alone.
        game().setLocalNotificationFor(kind, seconds);
        return host.reminders.contains(kind);
    };
    allow(false);
    ASSERT_TRUE(isScheduled(REMINDER_LUCKY_SPIN, 3'000'000)) << "the switch counts only after a login";
    // Three million seconds are 3,000,000,000 milliseconds, more than a 32-bit int can hold.
    EXPECT_EQ(host.reminders[REMINDER_LUCKY_SPIN].delayMillis, 3'000'000'000);
    EXPECT_EQ(host.reminders[REMINDER_LUCKY_SPIN].repeat, -1);
    EXPECT_EQ(host.reminders[REMINDER_LUCKY_SPIN].message, "Ready");
    EXPECT_FALSE(isScheduled(REMINDER_LUCKY_SPIN, 0));
    EXPECT_FALSE(isScheduled(REMINDER_FREE_COINS, 60));

    game().setLoginGoogle(true);
    // The player is logged in now, so the switch that was turned off above takes effect.
    EXPECT_FALSE(isScheduled(REMINDER_LUCKY_SPIN, 60));
    allow(true);
    EXPECT_TRUE(isScheduled(REMINDER_LUCKY_SPIN, 60));
    // One coin above the limit of 5000 in the configuration.
    game().playerVO->setValueFor("coins", 5001);
    EXPECT_FALSE(isScheduled(REMINDER_LUCKY_SPIN, 60));
}

}  // namespace
}  // namespace Tarlow
