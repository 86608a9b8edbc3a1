#include "support/OnlineTable.h"
#include "table/BidSelectPopup.h"
#include "table/PlayerProfileWidget.h"

namespace Tarlow {
namespace {

using testing::Contains;

class OnlineGame : public support::OnlineTable {
protected:
    static int usersCoins() { return game().playerVO->getIntValueFor("coins"); }

    /// The seats' counters show the service's bids and tricks, each at its place as the user sees the table.
    void expectCountersOf(const Value& state) {
        for (int position = 0; position < kSeatCount; ++position) {
            const int seat = seatAfter(state["seat"].asInt(), position);
            EXPECT_EQ(seatAt(position)->GetPlayerBid(), state["round"]["bids"].at(seat).asInt());
            EXPECT_EQ(seatAt(position)->GetCurrentHandWinsCount(), state["round"]["captured"].at(seat).asInt());
        }
    }

    static std::vector<int> sorted(const Value& cards) {
        std::vector<int> ids;
        for (const Value& card : cards.asVector()) ids.push_back(card.asInt());
        std::ranges::sort(ids);
        return ids;
    }
};

TEST_F(OnlineGame, AQuickGameRunsFromTheSearchToThePayout) {
    launchOnline({{"coins", 5000}, {"name", "Asha"}, {"lastUnlockedCrownId", 2}});
    sitDown(GAME_MODE_QUICK, 1);
    wait(1.4f);
    picture("GameplayScene_search");
    EXPECT_FALSE(sees("btnMenu"));

    playUntilPhase("staked");
    EXPECT_EQ(usersCoins(), 4500);
    waitFor("1800");
    EXPECT_TRUE(sees("4500"));
    EXPECT_TRUE(sees("Welcome"));
    EXPECT_FALSE(sees("result")) << "one round needs no score board";
    picture("GameplayScene_pot");

    waitFor("GAME START");
    wait(0.3f);
    picture("GameplayScene_caption");
    wait(6.5f);
    EXPECT_TRUE(cardsInHand().empty());
    picture("GameplayScene_deal");

    waitFor<BidSelectPopup>();
    wait(0.5f);
    Value state = tableOnService();
    const int seat = state["seat"].asInt();
    EXPECT_EQ(cardsInHand(), sorted(state["round"]["hands"].at(seat)));
    picture("BidSelectPopup");
    tap("bid_1");
    tap("okBtn");

    for (int trick = 0; trick < kHandSize - 1; ++trick) {
        playUntilUsersTurn();
        state = tableOnService();
        EXPECT_EQ(playableCards(), sorted(state["legal"]));
        EXPECT_EQ(cardsOnTable(), sorted(state["round"]["trick"]));
        expectCountersOf(state);
        if (trick == 3) picture("GameplayScene");
        ASSERT_TRUE(takeTurn());
    }
    EXPECT_EQ(seatAt(0)->GetPlayerBid(), 1);

    // The last card plays itself.
    playUntilPhase("over");
    EXPECT_EQ(service.heard(EMIT_THROW_CARD).size(), 13u);
    EXPECT_EQ(table()->getCurState(), GameplayScene::TABLE_STATE_RESULT);
    wait(2);
    picture("GameplayScene_payout");
    wait(3);
    EXPECT_EQ(usersCoins(), service.account()["coins"].asInt());
    EXPECT_EQ(service.heard(EMIT_VIEW_RESULT).size(), 1u);
    EXPECT_EQ(host.logged("quick_mode_status", "quick_1_start"), 1);
}

}  // namespace
}  // namespace Tarlow
