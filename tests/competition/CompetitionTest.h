#pragma once

#include "support/LobbyTest.h"

namespace Tarlow {

/// For the roads from the lobby that end in a payout.
class CompetitionTest : public support::LobbyTest {
protected:
    /// Taps, and waits until the popup that it opens has filled itself.
    void enter(const std::string& button) {
        tap(button);
        wait(0.5f);
    }

    static int topPopupId() { return popups().getTopPopup() ? popups().getTopPopup()->getPopupId() : POPUP_ID_NONE; }

    /// At the service, in the player object and on the heads-up display.
    void expectBalances(int coins, int cash) {
        const Value account = service.account();
        for (const auto& [key, amount] : {std::pair{PlayerDetailVO::kCoins, coins}, {PlayerDetailVO::kCash, cash}}) {
            EXPECT_EQ(account[key].asInt(), amount) << key;
            EXPECT_EQ(game().playerVO->getIntValueFor(key), amount) << key;
            EXPECT_TRUE(sees(game().getDigitInNumberFormat(amount))) << key;
        }
    }
};

}  // namespace Tarlow
