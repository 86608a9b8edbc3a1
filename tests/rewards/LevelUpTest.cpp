/*
 * Opens the level-up popup over the main lobby with different prizes and follows it until it
 * closes itself. Each case starts from a fresh launch, so the balances begin at 5000 coins and 10
 * cash. Along the way it checks the level shown, the amounts, the flying coins, the log entry and
 * the cleared claim flag.
 */
#include "lobby/HudHolder.h"
#include "rewards/LevelUp.h"
#include "skeleton/Skeleton.h"
#include "support/GameTest.h"

namespace Tarlow {
namespace {

class LevelUpTest : public support::GameTest {
protected:
    std::string shownLevel() const {
        std::string digits;
        for (const Skeleton* skeleton : findAll<Skeleton>()) {
            // Each digit is a skeleton of its own whose skin ends in that digit. They are found
            // from the last digit to the first, so each goes in front: 0, then 2, reads "20".
            if (skeleton->getSkin().starts_with("Number_")) digits.insert(0, 1, skeleton->getSkin().back());
        }
        return digits;
    }
};

TEST_F(LevelUpTest, ItShowsTheLevelPaysWhatThereIsAndClosesItself) {
    const struct {
        int level, coins, cash;
        float closesAt;
        const char* pictureName;
    } cases[] = {
        {20, 1000, 5, 6.9f, "LevelUp"},
        {12, 500, 0, 6.9f, "LevelUp_coins"},
        {109, 0, 3, 6.9f, "LevelUp_cash"},
        {7, 0, 0, 4.5f, "LevelUp_plain"},
    };
    for (const auto& [level, coins, cash, closesAt, pictureName] : cases) {
        SCOPED_TRACE(pictureName);
        launchEmpty();
        // The main lobby, where the display was built, is under the popup.
        goTo<HudHolder>(SCENE_ID_MAIN_LOBBY);
        wait(0.3f);
        game().playerVO->setValueFor("pendingLevelClaimFlag", true);
        openPopup<LevelUp>(level, coins, cash);
        wait(2.8f);
        picture(pictureName);
        EXPECT_EQ(shownLevel(), std::to_string(level));
        for (const int amount : {coins, cash}) EXPECT_EQ(sees(std::to_string(amount)), amount > 0);
        EXPECT_EQ(host.logged("level_up", "level_" + std::to_string(level)), 1);

        wait(0.8f);
        EXPECT_EQ(sees("flyingCoin"), coins + cash > 0);
        // By now 3.6 s have passed, so this stops 0.2 s before the closing time, and the next wait
        // ends 0.3 s after it.
        wait(closesAt - 3.8f);
        EXPECT_NE(popups().getTopPopup(), nullptr);
        wait(0.5f);
        EXPECT_EQ(popups().getTopPopup(), nullptr);
        EXPECT_EQ(game().playerVO->getIntValueFor("coins"), 5000 + coins);
        EXPECT_EQ(game().playerVO->getIntValueFor("cash"), 10 + cash);
        EXPECT_FALSE(game().playerVO->getBoolValueFor("pendingLevelClaimFlag"));
    }
}

}  // namespace
}  // namespace Tarlow
