#pragma once

#include <bitset>

#include "cards/CardRules.h"
#include "core/screen/Screen.h"

namespace Tarlow {

/// A grid of the whole deck, in which only the cards that are still to be played are not struck out.
class RemainingCards : public GameWidget {
public:
    static constexpr Size kSize{416, 176};
    static constexpr const char* kNodeName = "rcards";

    /// The table's grid, if one is open.
    static RemainingCards* shownIn(const Node* table);
    /// Closes the table's grid and the offer that may lie on it.
    static void closeIn(Node* table);

    /// Every card starts struck out.
    explicit RemainingCards(Size size);

    /// Ignores an id that is no card's.
    void updateRemainingCards(int cardId, bool remaining);
    /// In place of an earlier delay.
    void removeWidgetAfterDelay(float seconds);

private:
    static constexpr int kCardCount = kSeatCount * kHandSize;

    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    void showStrikeThrough(int cardId);

    /// Kept apart from the labels, since marks may come before the layout is built.
    std::bitset<kCardCount> isRemaining;
    std::array<Label*, kCardCount> cardLabels{};
};

}  // namespace Tarlow
