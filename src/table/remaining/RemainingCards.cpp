/*
 * Shows a grid of card labels in which played cards are dimmed and struck through. A card's id
 * indexes both its label and its remaining flag, so updates that come before the layout is built
 * are kept and drawn later. The table finds the grid by node name, and closing it closes the
 * purchase popup as well.
 */
#include "table/remaining/RemainingCards.h"

#include "table/remaining/RemainingCardsBuy.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor remainingCardsAssetList{.plistList = {"RemainingCards/RemainingCards.plist"}};

/// A label's name is its house's letter and its face, from 1 for the ace to 13 for the king.
constexpr std::string_view kHouseLetters = "SHCD";
constexpr Colour kPlayed{125, 115, 148};

std::string getCardName(int face) {
    if (face == 1) return "A";
    return face > 10 ? std::string(1, "JQK"[face - 11]) : std::to_string(face);
}

}  // namespace

// Gives null when no child has the name, and also when that child is of another type.
RemainingCards* RemainingCards::shownIn(const Node* table) {
    return dynamic_cast<RemainingCards*>(table->getChildByName(kNodeName));
}

void RemainingCards::closeIn(Node* table) {
    if (Node* grid = shownIn(table)) grid->removeFromParent();
    RemainingCardsBuy::closeIn(table);
}

RemainingCards::RemainingCards(Size size) : GameWidget(remainingCardsAssetList, size) { setName(kNodeName); }

void RemainingCards::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("RemainingCards");
}

Node* RemainingCards::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.type != "Label") return nullptr;
    const int face = getIndexFromLayoutNameString(element.name);
    // Ranks run from the two up to the ace. With hands of 13, face 2 gives 0, the king 11 and the
    // ace (1 + 13 - 2) % 13 = 12; the ace of the second letter is then card 13 + 12 = 25.
    const int rank = (face + kHandSize - 2) % kHandSize;
    const int cardId = static_cast<int>(kHouseLetters.find(element.name.front())) * kHandSize + rank;

    // The same in every language, and too tightly set for another font.
    Label* name = cardLabels[cardId] = add(make<Label>(getCardName(face), kGameFont, 27.f), element);
    // The strike is a child of its label, so showStrikeThrough can find it by name.
    addTo(name, sprite("RemainingCards/strike.png"), name->getContentSize().centre())->setName("strike");
    showStrikeThrough(cardId);
    return name;
}

void RemainingCards::updateRemainingCards(int cardId, bool remaining) {
    if (!isCardId(cardId)) return;
    // The flag is stored even without a label, and the label reads it when it is built.
    isRemaining[cardId] = remaining;
    if (cardLabels[cardId]) showStrikeThrough(cardId);
}

void RemainingCards::showStrikeThrough(int cardId) {
    cardLabels[cardId]->setColour(isRemaining[cardId] ? kWhite : kPlayed);
    cardLabels[cardId]->getChildByName("strike")->setVisible(!isRemaining[cardId]);
}

void RemainingCards::removeWidgetAfterDelay(float seconds) {
    // A newer call replaces a removal that is still waiting, so the last delay counts.
    stopAllActions();
    runAction(sequence(delay(seconds), removeSelf()));
}

}  // namespace Tarlow
