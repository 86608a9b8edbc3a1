/*
 * Plays online rounds against the test service and buys looks at the cards still out, checking the
 * price, the grid, how long a look lasts and when it is refused. Both tests reach the table
 * through startPlaying and the offer through openOffer. Cash is held twice, in the client's
 * playerVO and in the service's account, and the tests either compare the two or set them apart on
 * purpose. What the grid must show is read afresh from the service's hands at each check, so it
 * follows the play.
 */
#include "lobby/ReconnectPopup.h"
#include "social/ChatBubble.h"
#include "support/OnlineTable.h"
#include "table/remaining/RemainingCards.h"
#include "table/remaining/RemainingCardsBuy.h"

namespace Tarlow {
namespace {

class RemainingCardsTest : public support::OnlineTable {
protected:
    void startPlaying(int cash) {
        launchOnline({{"coins", 5000}, {"cash", cash}});
        sitDown();
        playUntilUsersTurn();
    }

    void openOffer() {
        tap("remainingCards");
        waitFor("Check Remaining Cards");
    }

    void expectGridAsOnService() {
        const Value hands = tableOnService()["round"]["hands"];
        int out = 0;
        for (int seat = 0; seat < kSeatCount; ++seat) {
            for (const int cardId : ascending(hands.at(seat))) {
                // Turns the id by one place, because the labels number their faces from 1. With 13
                // cards in a hand, id 0 is S_2, id 12 is S_1 and id 25 is H_1.
                const int face = (cardId % kHandSize + 1) % kHandSize + 1;
                const Node* label = find("SHCD"[cardId / kHandSize] + ("_" + std::to_string(face)));
                EXPECT_TRUE(label && !label->getChildByName("strike")->isVisible()) << cardId;
                ++out;
            }
        }
        // Cards in no hand must be struck out: with 40 still held, 12 strikes show. Counting them
        // also catches a strike too many.
        EXPECT_EQ(std::ranges::count(shownNodes(), "strike", &Node::getName), 52 - out);
    }

    static int usersCash() { return game().playerVO->getIntValueFor("cash"); }
};

TEST_F(RemainingCardsTest, ABoughtLookFollowsThePlayOutlastsACutAndEndsOnTime) {
    startPlaying(10);
    openOffer();
    picture("RemainingCardsBuy");
    // The offer hangs clear of what the seat below it says.
    const Rect offer =
        find<RemainingCardsBuy>()->getLayoutObjectByName("RemainingCards/RemainingCardsBuy/cover")->getWorldBounds();
    // With no bubble on the table the loop below would pass without comparing anything.
    ASSERT_FALSE(findAll<ChatBubble>().empty());
    for (ChatBubble* bubble : findAll<ChatBubble>()) {
        const Rect said = bubble->getLayoutObjectByName("ChatBubble/Chat_Box")->getWorldBounds();
        EXPECT_TRUE(offer.intersection(said).size.isEmpty()) << bubble->getName();
    }
    const auto boughtAt = clock.nowMillis();
    tap("buy");
    wait(0.3f);
    EXPECT_EQ(usersCash(), 9);
    EXPECT_EQ(host.logged("spend_virtual_currency", "cash_remaining_cards_quick_3"), 1);
    expectGridAsOnService();

    playUntil([this] { return cardsInHand().size() == 10; });
    expectGridAsOnService();
    picture("RemainingCards");

    service.cut();
    waitFor<ReconnectPopup>();
    waitUntil([this] { return !find<ReconnectPopup>(); });
    wait(0.8f);
    expectGridAsOnService();

    playUntil([this] { return !find<RemainingCards>(); });
    // Measured from just before the purchase, so the cut in between must not lengthen the look.
    EXPECT_NEAR(clock.nowMillis() - boughtAt, 30'000, 1500);
    openOffer();
    EXPECT_TRUE(sees("2")) << "the second look costs more";
    tap("buy");
    // Looks rise in price within a round: 10 - 1 - 2 = 7.
    EXPECT_EQ(service.account()["cash"].asInt(), 7);
}

TEST_F(RemainingCardsTest, NothingStaysOpenThatWasNotPaidFor) {
    startPlaying(0);
    openOffer();
    tap("buy");
    waitFor("You do not have enough cash!");
    // The client turns the user down by itself, before any request goes out.
    EXPECT_THAT(service.heard(EMIT_BUY_REMAINING_CARDS), testing::IsEmpty());
    tapAt(visibleCentre());
    EXPECT_FALSE(find<RemainingCards>() || find<RemainingCardsBuy>());

    // The service knows better, and refuses.
    game().playerVO->setValueFor("cash", 5);
    // Only the client's copy says 5 now. The account still holds nothing, so the purchase passes
    // the local check and fails at the service.
    openOffer();
    tap("buy");
    frames(2);
    EXPECT_FALSE(find<RemainingCards>() || find<RemainingCardsBuy>());

    changeAccount({{"cash", 5}});
    // With two looks already bought at each seat, the next is the third and costs 3, which leaves
    // 2 of the 5.
    tableOnService({{"round", ValueMap{{"viewsBought", ValueVector(kSeatCount, 2)}}}});
    openOffer();
    tap("buy");
    frames(2);
    EXPECT_EQ(usersCash(), 2);
    RemainingCards::closeIn(table());
    tap("remainingCards");
    waitFor("Limit reached for this round!");
}

}  // namespace
}  // namespace Tarlow
