/*
 * Builds a card's picture from the "Card" layout and turns touches into plays. A touch picks the
 * card up, moves it, and on release either hands its id to the click callback or slides it back to
 * its resting place. The count of held cards is shared by all cards, so while one is held no other
 * can be picked up; each way out of a hold therefore goes through releaseHold. A slide has its own
 * tag, and a flag that tells a later touch whether the card's present position is its resting
 * place.
 */
#include "cards/Card.h"

#include "core/screen/DeckPicture.h"
#include "engine/base/Strings.h"
#include "engine/render/Pictures.h"
#include "skeleton/Skeleton.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor cardAssetList{};

// By house, dark and red in turn.
constexpr Colour kRankInks[] = {{41, 36, 33}, {200, 33, 38}};
constexpr Colour kAceInks[] = {kBlack, {216, 31, 38}};
constexpr float kLogoScale = 1.25f;
constexpr float kFamilyScale = 0.5f;

constexpr float kSlideBackTime = 0.2f;
constexpr int kSlideTag = 1;
constexpr double kTapMillis = 500;
constexpr float kRiseToPlay = 54;

/// The second of a pair lies upside down in the opposite corner.
Sprite* cornerSprite(const std::string& frameName, const ZLayer::LayoutData& element, Colour ink = kWhite) {
    Sprite* mark = sprite(frameName);
    const bool isSecond = element.name.ends_with('2');
    mark->setFlipped(isSecond, isSecond);
    mark->setColour(ink);
    return mark;
}

std::string houseFrame(int house) { return formatted("Card/CardLogo/%d.png", house); }

Skeleton* cardBack() { return looping(usersDeck(), "Card_Idle"); }

}  // namespace

Skeleton* usersDeck() { return deckSkeleton(deckSkin(playerNumber(PlayerDetailVO::kInventorySelectedCard))); }

Card::Card(int cardId, Size size, bool shadow) : GameWidget(cardAssetList, size), cardId(cardId), hasShadow(shadow) {
    setCascadeOpacity(true);
}

void Card::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    // Not through the asset list, which would keep a played card off the table for one more frame.
    pictures().loadSheet("Card/Card.plist");
    LoadLayout("Card");
    addListener({.touchBegan = [this](const Touch& touch) { return onTouchBegan(touch); },
                 .touchMoved = [this](const Touch& touch) { onTouchMoved(touch); },
                 .touchEnded = [this](const Touch&) { onTouchEnded(); },
                 .touchCancelled = [this](const Touch&) { onTouchEnded(); }});
}

// Shadow and highlight serve both sides of a card; after them a face-down card takes only its
// back, and a face-up one only its face parts.
Node* Card::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg_shadow")) return hasShadow ? add(shadow(element), element) : nullptr;
    if (element.is("Rect", "bg_highlight")) {
        highlight = add(sprite(element), element);
        // setHighlighted may have been called before the layout was built; the flag kept its wish
        // until now.
        highlight->setVisible(highlighted);
        return highlight;
    }
    if (cardId != kFaceDown) return buildFacePart(element);
    return element.is("Rect", "bg_back") ? add(cardBack(), element) : nullptr;
}

Node* Card::buildFacePart(const ZLayer::LayoutData& element) {
    const int house = GetHouse();
    // Card 22 gives house 22 / 13 = 1 and rank 22 - 13 = 9, the jack of hearts; the odd house
    // picks the red inks.
    const int rank = fetchRank(cardId, house);
    if (element.is("Rect", "bg")) return add(sprite(element), element);
    if (element.is("Rect", "logo")) return logo = add(logoSprite(), element);
    if (element.isLike("Rect", "rank"))
        return add(cornerSprite(formatted("Card/Rank/%d.png", rank), element, kRankInks[house % 2]), element);
    if (element.isLike("Rect", "family"))
        return add(scaled(cornerSprite(houseFrame(house), element), kFamilyScale), element);
    if (element.isLike("Rect", "ace_design") && rank == kAce)
        return add(cornerSprite("Card/ace_design.png", element, kAceInks[house % 2]), element);
    // Only moves the logo built earlier, so in the layout "logo" has to come before "face_logo";
    // otherwise the pointer is still null and the logo keeps its first place.
    if (element.is("Rect", "face_logo") && logo && rank >= kJack && rank <= kKing) logo->setPosition(element.position);
    return nullptr;
}

Sprite* Card::shadow(const ZLayer::LayoutData& element) const {
    // Beside the back on the deck's page, so that the two draw together; a deck made before has none.
    const SpriteFrame besideBack = cardId == kFaceDown ? usersDeck()->attachment("shadow") : SpriteFrame{};
    return besideBack ? make<Sprite>(besideBack) : sprite(element);
}

// Up to the ten, a house's cards share one enlarged emblem. From the jack to the ace each has a
// picture of its own: card 22 takes Card/CardLogo/1/9.png.
Sprite* Card::logoSprite() const {
    if (rankOf(cardId) <= kTen) return scaled(sprite(houseFrame(GetHouse())), kLogoScale);
    return sprite(formatted("Card/CardLogo/%d/%d.png", GetHouse(), rankOf(cardId)));
}

// A card removed in mid-drag would otherwise leave the shared count at 1, and onTouchBegan would
// refuse every card from then on.
void Card::onExit() {
    releaseHold();
    GameWidget::onExit();
}

void Card::setHighlighted(bool on) {
    highlighted = on;
    if (highlight) highlight->setVisible(on);
}

bool Card::onTouchBegan(const Touch& touch) {
    if (!interactable || selectedCards > 0 || !getBoundingBox().contains(touch.location)) return false;
    ++selectedCards;
    lastCard = this;
    dragging = true;

    // Caught on its way, it still belongs where it was going.
    if (!sliding) restPosition = getPosition();
    // The call that clears `sliding` is the last step of the slide, so stopping the slide drops it
    // too and the flag has to be cleared by hand.
    stopActionsByTag(kSlideTag);
    sliding = false;
    // Keeps the card under the same point of the finger. Held at (120, 80) while at (100, 50), the
    // offset is (20, 30); a move to (130, 150) puts the card at (110, 120), with a rise of 70,
    // enough to play it.
    dragOffset = touch.location - getPosition();
    dragRise = 0;

    const double now = game().currentTimeMillis();
    if (now - tapTimeStamp > kTapMillis) tapCount = 0;
    tapTimeStamp = now;
    return true;
}

void Card::onTouchMoved(const Touch& touch) {
    if (!dragging) return;
    dragRise = touch.location.y - touch.start.y;
    setPosition(touch.location - dragOffset);
}

void Card::onTouchEnded() {
    if (!dragging) return;
    // Asked on every release, even of a thrown card, because the call also updates the tap count
    // and its time.
    const bool isDoubleTap = completesDoubleTap();
    const bool isThrown = dragRise > kRiseToPlay;
    if (isThrown) {
        // A thrown card stays where the finger left it, and whoever handles the callback decides
        // where it goes.
        releaseHold();
    } else {
        moveBack();
    }
    if ((isDoubleTap || isThrown) && clickCallback) clickCallback(cardId);
}

// A tap counts when it is released within 500 ms of the touch, and onTouchBegan drops the count
// after a longer pause. Down at 0, up at 100, down at 300 and up at 380 makes two taps, and the
// count starts again at 0.
bool Card::completesDoubleTap() {
    const double now = game().currentTimeMillis();
    if (now - std::exchange(tapTimeStamp, now) < kTapMillis) ++tapCount;
    if (tapCount < 2) return false;
    tapCount = 0;
    return true;
}

void Card::settleAt(Vec2 position, float seconds) {
    releaseHold();
    restPosition = position;
    sliding = true;
    // Two slides at once would pull the card to different places.
    stopActionsByTag(kSlideTag);
    runAction(sequence(moveTo(seconds, position), call([this] { sliding = false; })), kSlideTag);
}

void Card::moveBack() {
    if (dragging) settleAt(restPosition, kSlideBackTime);
}

// Does nothing for a card that is not held, so it may be called at any time without lowering the
// count for another card's hold.
void Card::releaseHold() {
    if (!std::exchange(dragging, false)) return;
    selectedCards = std::max(selectedCards - 1, 0);
    if (lastCard == this) lastCard = nullptr;
}

}  // namespace Tarlow
