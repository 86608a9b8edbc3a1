#pragma once

#include "cards/CardRules.h"
#include "core/screen/Screen.h"

namespace engine {
class Skeleton;
}

namespace Tarlow {

inline constexpr Size kCardSize{226, 310};

/// The decks' skeleton, with the back that the user has chosen. It shows nothing until it plays.
Skeleton* usersDeck();

/// One card, face up or face down. While it is interactable, a double tap or a drag upwards plays it.
class Card : public GameWidget {
public:
    using ClickCallback = std::function<void(int cardId)>;

    /// How many cards touches hold, and the one picked up last. A card that leaves the scene lets go.
    static inline int selectedCards = 0;
    static inline Card* lastCard = nullptr;

    static int fetchHouse(int cardId) { return houseOf(cardId); }
    static int fetchRank(int cardId, int house) { return cardId - kHandSize * house; }
    static int fetchCardId(int house, int rank) { return house * kHandSize + rank; }

    Card(int cardId, Size size, bool shadow);

    int getCardId() const { return cardId; }
    int GetHouse() const { return fetchHouse(cardId); }

    bool isInteractable() const { return interactable; }
    void setCardInteractable(bool on) { interactable = on; }
    void setCardClickCallBack(ClickCallback callback) { clickCallback = std::move(callback); }
    void setHighlighted(bool on);
    /// Slides the card to a new resting place, out of the finger that holds it and in place of an earlier slide.
    void settleAt(Vec2 position, float seconds);
    /// Takes the card from the finger and slides it to where it rested.
    void moveBack();

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* buildFacePart(const ZLayer::LayoutData& element);
    Sprite* logoSprite() const;
    Sprite* shadow(const ZLayer::LayoutData& element) const;
    void onExit() override;

    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded();
    bool completesDoubleTap();
    void releaseHold();

    int cardId;
    bool hasShadow;
    bool highlighted = false;
    bool interactable = false;
    ClickCallback clickCallback;

    Sprite* highlight = nullptr;
    Sprite* logo = nullptr;

    bool dragging = false;
    bool sliding = false;
    Vec2 restPosition;
    Vec2 dragOffset;
    float dragRise = 0;
    double tapTimeStamp = 0;
    int tapCount = 0;
};

}  // namespace Tarlow
