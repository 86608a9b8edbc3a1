/*
 * Keeps the user's cards in order and places them in a centred row on the table. The order of
 * `handCards` is both the order on the screen and the one that the rules' positions refer to, so
 * the two must not come apart. Dealing, raising and spreading all move cards through settleAt,
 * which also takes a card from the finger.
 */
#include "cards/common/Hand.h"

#include <algorithm>

#include "cards/common/TrickPile.h"

namespace Tarlow {
namespace {

constexpr float kCardStep = kCardSize.width / 2;
constexpr float kSpreadTime = 0.1f;
constexpr float kRiseTime = 0.2f;

}  // namespace

void Hand::deal(std::vector<int> cardIds, const Card::ClickCallback& onCardClick) {
    // The list is emptied before the old cards leave the table, so it never holds a removed card.
    for (Card* card : std::exchange(handCards, {})) card->removeFromParent();
    std::ranges::sort(cardIds, comesBefore);
    for (const int cardId : cardIds) {
        // Each card starts in the middle, one card height below zero, and the refresh at the end
        // slides it to its place.
        Card* card = addTo(table, make<Card>(cardId, kCardSize, true), {visibleCentre().x, -kCardSize.height}, zOrder);
        card->setCardClickCallBack(onCardClick);
        handCards.push_back(card);
    }
    refreshPlayerCardDeck();
}

// The others do not close the gap until refreshPlayerCardDeck is called.
bool Hand::remove(int cardId) {
    Card* card = find(cardId);
    if (!card) return false;
    std::erase(handCards, card);
    card->removeFromParent();
    return true;
}

std::vector<CardInfo> Hand::cardInfos() const {
    std::vector<CardInfo> infos;
    infos.reserve(handCards.size());
    for (const Card* card : handCards) infos.push_back(CardInfo::of(card->getCardId()));
    return infos;
}

Card* Hand::find(int cardId) const {
    const auto found = std::ranges::find(handCards, cardId, &Card::getCardId);
    return found == handCards.end() ? nullptr : *found;
}

void Hand::passUnderTable(float rise) {
    // The highest centre at which a card, raised by `rise`, still has its top edge no higher than
    // the pile's lowest reach. The hand is only ever lowered to it, and cards already dealt move
    // at their next refresh or raise.
    const float highest = visibleCentre().y + TrickPile::lowestReach() - rise - kCardSize.height / 2;
    playerCardsPos.y = std::min(playerCardsPos.y, highest);
}

// With 4 cards the offsets are -169.5, -56.5, 56.5 and 169.5, so the row stays centred for odd and
// even counts.
Vec2 Hand::restingPlace(int position, int count) const {
    return playerCardsPos + Vec2{(position - (count - 1) / 2.f) * kCardStep, 0};
}

void Hand::refreshPlayerCardDeck() {
    const int count = static_cast<int>(handCards.size());
    for (int position = 0; position < count; ++position) {
        handCards[position]->settleAt(restingPlace(position, count), kSpreadTime);
    }
}

void Hand::raisePlayableCards(const Trick& trick, bool interactable) {
    const int count = static_cast<int>(handCards.size());
    // Cards that may not be played keep both their place and their earlier interactable state;
    // refreshPlayerCardDeck and disableCards are what reset these.
    for (const int position : fetchPlayableCards(cardInfos(), trick)) {
        handCards[position]->settleAt(restingPlace(position, count) + kRise, kRiseTime);
        handCards[position]->setCardInteractable(interactable);
    }
}

void Hand::disableCards() {
    for (Card* card : handCards) card->setCardInteractable(false);
}

void Hand::showAbove(ZLayer::ZPopup* popup) {
    isLifted = true;
    // The popup joins the table in the next pass, and only then has its place among the others.
    post(ifAlive(table, [this, popup = WeakPtr<ZLayer::ZPopup>(popup)] {
        // By now the popup may have gone, or putUnderPopups may have been called, and then the
        // cards must stay down.
        if (!isLifted || !popup || !popup->getParent()) return;
        for (Card* card : handCards) card->setZOrder(popup->getZOrder() + 1);
    }));
}

void Hand::putUnderPopups() {
    isLifted = false;
    for (Card* card : handCards) card->setZOrder(zOrder);
}

}  // namespace Tarlow
