/*
 * Puts cards into an empty scene and handles them by simulated touches, with the played ids
 * gathered through the click callback. Other tests look at the drawing itself: a sheet of all
 * faces, the merged batches of overlapping cards, and the help panel with its full hand.
 */
#include "cards/Card.h"
#include "cards/CardOrder.h"
#include "support/Drawing.h"
#include "support/GameTest.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CardTest : public support::GameTest {
protected:
    static constexpr Vec2 kRest{900, 300};

    void SetUp() override { launchEmpty(); }

    // The card reports to played when it is played. It is made interactable here, and two frames
    // pass so that it is in place before a test touches it.
    Card* addCard(int cardId, Vec2 position = kRest) {
        Card* card = addTo(scenes().getCurrentScene(), make<Card>(cardId, kCardSize, true), position);
        card->setCardClickCallBack([this](int id) { played.push_back(id); });
        card->setCardInteractable(true);
        frames(2);
        return card;
    }

    std::vector<int> played;
};

TEST_F(CardTest, ADragUpwardsPlaysItAndAShortOneSlidesBack) {
    Card* card = addCard(25);
    // This drag goes mostly sideways and only 50 up, so the card returns to its place; the later
    // one goes straight up by 60 and plays.
    drag(kRest, kRest + Vec2{200, 50});
    wait(0.6f);
    EXPECT_THAT(played, IsEmpty());
    EXPECT_LT((card->getPosition() - kRest).length(), 0.1f);

    drag(kRest, kRest + Vec2{0, 60});
    EXPECT_THAT(played, ElementsAre(25));
}

TEST_F(CardTest, OnlyTwoQuickTapsPlayItAndOnlyWhileItIsInteractable) {
    addCard(3);
    Card* top = addCard(7);
    tapAt(kRest);
    // The pause separates the first two taps, so they do not make a pair. The third tap follows
    // the second at once and does.
    wait(0.6f);
    tapAt(kRest);
    EXPECT_THAT(played, IsEmpty());
    tapAt(kRest);
    EXPECT_THAT(played, ElementsAre(7));

    // The upper card now ignores touches, so the same two taps reach card 3 beneath it.
    top->setCardInteractable(false);
    tapAt(kRest);
    tapAt(kRest);
    EXPECT_THAT(played, ElementsAre(7, 3));
}

TEST_F(CardTest, ACardThatGoesWhileHeldLetsGo) {
    Card* held = addCard(3);
    // The removal comes 0.1 s into a drag of 0.5 s, while the finger still holds the card.
    // Card::lastCard must then be cleared, and the next card must be free to be dragged.
    held->runAfter(0.1f, [held] {
        EXPECT_EQ(Card::lastCard, held);
        held->removeFromParent();
    });
    drag(kRest, kRest + Vec2{0, 200}, 0.5f);
    EXPECT_EQ(Card::lastCard, nullptr);

    addCard(4);
    drag(kRest, kRest + Vec2{0, 200});
    EXPECT_THAT(played, ElementsAre(4));
}

TEST_F(CardTest, EveryFaceAndTheBackCanBeShown) {
    // The sheet is laid out on a screen of 1920 x 1080 and stays in the middle of a wider or taller one.
    const Vec2 shift = visibleCentre() - Vec2{960, 540};
    for (int cardId = 0; cardId < kDeckSize; ++cardId) {
        // Ranks run to the right in steps of 116 and houses downwards in steps of 248. The ace
        // ends at 135 + 116 * 12 = 1527, which leaves the column at 1790 free for the two extra
        // cards.
        addCard(cardId, shift + Vec2{135 + 116 * rankOf(cardId), 910 - 248 * houseOf(cardId)});
    }
    addCard(kFaceDown, shift + Vec2{1790, 800});
    addCard(Card::fetchCardId(kHearts, kQueen), shift + Vec2{1790, 400})->setHighlighted(true);
    picture("Card");
}

TEST_F(CardTest, OverlappingFaceDownCardsDrawInOneBatchEachShadowUnderItsOwnBack) {
    const auto joined = [] {
        DrawList list = support::drawScene();
        list.joinBatches();
        return list;
    };
    const std::size_t before = joined().batches().size();
    for (int i = 0; i < 4; ++i) addCard(kFaceDown, kRest + Vec2{40.f * static_cast<float>(i), 0});
    const DrawList list = joined();
    ASSERT_EQ(list.batches().size(), before + 1);

    // A shadow is wider than the back it lies under.
    std::vector<float> widths;
    const DrawList::Batch& batch = list.batches().back();
    // A quad is six vertices, so each step measures one quad, with x divided by w to get its place
    // on the screen. Widths that alternate between 262 and 226 prove the order shadow, back,
    // shadow, back.
    for (int first = batch.firstVertex; first < batch.firstVertex + batch.vertexCount; first += 6) {
        float left = 1e9f;
        float right = -1e9f;
        for (int i = first; i < first + 6; ++i) {
            const auto& at = list.vertices()[i].position;
            left = std::min(left, at.x / at.w);
            right = std::max(right, at.x / at.w);
        }
        widths.push_back(std::round(right - left));
    }
    EXPECT_THAT(widths, ElementsAre(262, 226, 262, 226, 262, 226, 262, 226));
}

TEST_F(CardTest, TheHelpPanelOutlivesItsParent) {
    CardOrder* panel = addTo(scenes().getCurrentScene(), CardOrder::getInstance(visibleSize()), visibleCentre());
    wait(1);
    EXPECT_TRUE(sees("Spade is the trump!"));
    EXPECT_EQ(findAll<Card>().size(), kHandSize);
    picture("CardOrder");

    panel->removeFromParent();
    frames(2);
    // The different size passed here makes no new panel: the instance that was removed from the
    // scene comes back.
    addTo(scenes().getCurrentScene(), CardOrder::getInstance({}), visibleCentre());
    EXPECT_EQ(find<CardOrder>(), panel);
}

}  // namespace
}  // namespace Tarlow
