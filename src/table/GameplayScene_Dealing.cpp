/*
 * Starts a round and shows its cards being dealt. The real hand is created at once but stays
 * invisible, while a shuffling deck, a distributing deck and a row of card backs play over it;
 * each back then turns edge-on and gives way to its face. After a rejoin the hand is simply
 * visible. The steps are timed actions under one tag and their nodes are kept in dealProps, so
 * finishDeal can cut the show short at any point.
 */
#include "core/screen/Ads.h"
#include "core/screen/Texts.h"
#include "skeleton/Skeleton.h"
#include "table/GameplayScene.h"
#include "table/OnlineGame.h"
#include "table/PlayerProfileWidget.h"
#include "table/remaining/RemainingCardsCounter.h"

namespace Tarlow {
namespace {

constexpr int kDealTag = 1;
constexpr float kPotHideDelay = 0.1f;
constexpr float kShuffleDelay = 1;
constexpr float kShuffleTime = 3.5f;
constexpr float kDistributeDelay = 4;
constexpr Vec2 kDeckFromCentre{0, 100};

// The backs are made while nothing else is going on.
constexpr float kFlipCardsDelay = 3;
constexpr float kFlipCardsDelayOnRejoin = 0.1f;

// The backs arrive one by one, and turn in a quicker wave.
constexpr float kFirstArrival = 0.33f;
constexpr float kArrivalInterval = 0.4f;
constexpr float kFirstTurn = 4.33f;
constexpr float kTurnInterval = 0.1f;
constexpr float kQuarterTurnTime = 0.2f;

Action quarterTurn(Node* card, float fromDegrees) {
    return tween(kQuarterTurnTime, fromDegrees, fromDegrees + 90,
                 [card](double degrees) { card->setRotationY(degrees); });
}

// The back has turned from 0 to 90 degrees, so the face goes on from -90 to 0. Both are edge-on at
// the swap, which hides it.
void turnIntoView(Node* face) {
    face->setRotationY(-90);
    face->setVisible(true);
    face->runAction(quarterTurn(face, -90));
}

}  // namespace

void GameplayScene::onRoundInit(const std::string& json) {
    hideBanner(AD_TYPE_MENU_BANNER);
    showTableBanner();
    runAfter(kPotHideDelay, [this] { potLayer->setVisible(false); });
    popups().dismissThis(POPUP_ID_ROUND_OVER);
    for (PlayerProfileWidget* seat : playerWidgets) seat->UpdateHandWins(0, 0, 0);
    curState = TABLE_STATE_BIDDING;

    const ValueMap message = readMessage(json);
    // The cards and safeBid must be there before awaitFirstBid, which opens the bid popup at once
    // after a rejoin. That call in turn sets the roundIndex used below.
    createCards(message);
    awaitFirstBid(message);
    if (!isRejoin) {
        showBannerInfo(roundIndex == 0 ? "GAME START"
                                       : filledText("ROUND %d\nSTART", {std::to_string(roundIndex + 1)}));
        duringDeal(kShuffleDelay, [this] { showCardShuffuleAnimation(); });
        duringDeal(kDistributeDelay, [this] {
            showCardDistributeAnimation();
            createCardFlipAnimation();
        });
    }
    remainingCardsLayer->startRound(roundIndex);
    autoPlayCoverLayer->setVisible(true);
}

void GameplayScene::createCards(const ValueMap& message) {
    std::vector<int> cardIds;
    for (const Value& cardId : message["deck"].asVector()) {
        // The hand never exceeds kHandSize, the number of backs and resting places that the deal
        // works with.
        if (isCardId(cardId.asInt()) && std::ssize(cardIds) < kHandSize) cardIds.push_back(cardId.asInt());
    }
    safeBid = message["safeBid"].asInt();
    hand.deal(cardIds, [this](int cardId) { onCardClick(cardId); });
    for (Card* card : hand.cards()) card->setVisible(isRejoin);
}

void GameplayScene::loadFlipCard() {
    runAfter(isRejoin ? kFlipCardsDelayOnRejoin : kFlipCardsDelay, [this] { createFlipCards(); });
}

void GameplayScene::createFlipCards() {
    // Tops the list up, so a second call adds only what is missing. The first round finds its
    // backs ready if the timer has fired; once a deal has taken them, the next call makes a full
    // set.
    while (std::ssize(flipCards) < kHandSize) {
        const Vec2 belowScreen{visibleCentre().x, -kCardSize.height};
        flipCards.push_back(add(make<Card>(kFaceDown, kCardSize, true), belowScreen, kHandZOrder));
    }
}

void GameplayScene::showCardShuffuleAnimation() {
    game().playSFX("sounds/card_shuffle_sfx.mp3");
    Skeleton* deck = add(usersDeck(), visibleCentre() + kDeckFromCentre);
    dealProps.emplace_back(deck);
    deck->play(0, "CardShuffle");
    deck->queue(1, "CardEmpty", false, kShuffleTime);
    deck->setOnComplete([deck](const Skeleton::Event& event) {
        if (event.track == 1) deck->removeFromParent();
    });
}

void GameplayScene::showCardDistributeAnimation() {
    logFirstGameStep(13);
    game().playSFX("sounds/6_CardDistributionSFX.mp3");
    Skeleton* deck = add(usersDeck(), visibleCentre() + kDeckFromCentre);
    dealProps.emplace_back(deck);
    // A track for each card of a hand.
    deck->play(0, "Card_Distribution_2");
    // Each finished track starts the same animation on the next one, so the cards leave the deck
    // in turn. The deck goes after track kHandSize - 1.
    deck->setOnComplete([deck](const Skeleton::Event& event) {
        if (event.track == kHandSize - 1) return deck->removeFromParent();
        deck->play(event.track + 1, event.animation);
    });
}

void GameplayScene::createCardFlipAnimation() {
    createFlipCards();
    const std::vector<Card*> backs = std::exchange(flipCards, {});
    dealProps.insert(dealProps.end(), backs.begin(), backs.end());
    for (int i = 0; i < kHandSize; ++i) {
        // The hand may hold fewer cards than there are backs, and a card may be gone before its
        // back has turned. Either way the back just disappears.
        const WeakPtr<Card> face = i < std::ssize(hand.cards()) ? hand.cards()[i] : nullptr;
        const auto showFace = [face] {
            if (face) turnIntoView(face);
        };
        const float arrival = kFirstArrival + kArrivalInterval * i;
        const float turn = kFirstTurn + kTurnInterval * i;
        // The pause between arrival and turn is 4 - 0.3 * i seconds: 4 for the first card, 0.4 at
        // index 12. It would be negative from index 14 on.
        backs[i]->runAction(sequence(eased(ease::backInOut, moveTo(arrival, hand.restingPlace(i, kHandSize))),
                                     delay(turn - arrival), quarterTurn(backs[i], 0), call(showFace), removeSelf()));
    }
}

void GameplayScene::duringDeal(float seconds, std::function<void()> step) {
    runAction(sequence(delay(seconds), call(std::move(step))), kDealTag);
}

/// Events pile up while the application is in the background, so a bid may come with the deal still to be shown.
void GameplayScene::finishDeal() {
    // Drops the steps that have not begun, the bid popup among them. A face that is already
    // turning finishes by itself, since that action runs on the card and not on the scene.
    stopActionsByTag(kDealTag);
    for (Node* prop : std::exchange(dealProps, {})) {
        if (prop) prop->removeFromParent();
    }
    for (Card* card : hand.cards()) card->setVisible(true);
}

}  // namespace Tarlow
