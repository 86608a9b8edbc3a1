#pragma once

#include "engine/text/Label.h"
#include "lobby/MainLobby.h"
#include "support/OnlineTable.h"

namespace Tarlow {

/// A player with 5000 coins and 10 cash who sets out from the main lobby.
class RewardsTest : public support::OnlineTable {
protected:
    static constexpr int kDay = 86400;

    void SetUp() override {
        host.fillsAds = true;
        rememberLogin({{"coins", 5000}, {"cash", 10}});
        launch();
        waitForLobby();
    }

    void waitForLobby() {
        waitFor("LowerBase");
        wait(0.3f);
    }

    void openFromLobby(const std::string& button) {
        tap(button);
        wait(0.5f);
    }

    /// As when the game is put away for a while.
    void stayAway(double seconds) {
        runningEngine().setInBackground(true);
        jump(seconds);
        runningEngine().setInBackground(false);
    }

    int countOf(const std::string& text) const { return std::ranges::count(shownTexts(), translated(text)); }

    void expectBalances(int coins, int cash = 10) {
        const Value account = service.account();
        EXPECT_EQ(account["coins"].asInt(), coins);
        EXPECT_EQ(account["cash"].asInt(), cash);
        for (const int amount : {coins, cash}) EXPECT_TRUE(sees(GameController::getDigitInNumberFormat(amount)));
    }
};

}  // namespace Tarlow
