/*
 * Builds the help panel from its layout: captions, small sample cards, buttons and a bar with a
 * glow running down it. The one instance is held by a static reference, so it outlives each parent
 * that it is taken from. The glow starts when the bar is built, and again on each later entry into
 * a scene.
 */
#include "cards/CardOrder.h"

#include "cards/Card.h"
#include "engine/Runtime.h"
#include "settings/SettingsPopup.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor cardOrderAssetList{.plistList = {"Card/Card.plist"}};

constexpr TextStyle kEndCaption{.size = 22, .lineSpacing = -10};
constexpr TextStyle kFootnote{.size = 30, .vAlign = VAlign::Top, .lineSpacing = -15};
constexpr float kSampleScale = 0.4f;
constexpr float kGlowRunTime = 2;

}  // namespace

RefPtr<CardOrder> CardOrder::_instance;

CardOrder* CardOrder::getInstance(Size size) {
    if (!_instance) {
        _instance = make<CardOrder>(size);
        // Lets go of the panel at the runtime's shutdown, not when statics are destroyed after
        // main has returned.
        atShutdown([] { _instance = nullptr; });
    }
    return _instance;
}

CardOrder::CardOrder(Size size) : GameWidget(cardOrderAssetList, size) {}

void CardOrder::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("Card/CardOrder", "Card");
}

Node* CardOrder::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    const auto caption = [&](const char* key, const TextStyle& style) {
        return add(label(key, style.within(element.size))->setBold(true), element);
    };
    if (element.is("Label", "highCard")) return caption("Highest card", kEndCaption);
    if (element.is("Label", "lowCard")) return caption("Lowest card", kEndCaption);
    if (element.is("Label", "aceCard")) return caption("Ace is the biggest card.", kFootnote);
    if (element.is("Label", "spadeTrump")) return add(header("Spade is the trump!", 40)->setBold(true), element);
    if (element.is("Rect", "card_order_bar")) return buildBar(element);
    if (element.type == "Card") {
        // "Ace" has no number in its name, so its id is worked out: 0 × 13 + 12 = 12, the ace of
        // spades. The other cards' names carry their ids.
        const int cardId =
            element.name == "Ace" ? Card::fetchCardId(kSpades, kAce) : getIndexFromLayoutNameString(element.name);
        return add(scaled(make<Card>(cardId, kCardSize, true), kSampleScale), element);
    }
    // The element is this call's own copy, so the changed folder affects only the buttons below.
    element.folder = "CardOrder";
    if (element.is("Button2", "settings")) return add(spriteButton(element, &CardOrder::onSettingsClick), element);
    if (element.is("Button2", "message") || element.is("Button2", "leaderboard"))
        return add(spriteButton(element, nullptr), element);
    return nullptr;
}

Node* CardOrder::buildBar(const ZLayer::LayoutData& element) {
    Sprite* bar = add(sprite(element), element);
    // startGlow measures its run by the bar's content size, so the size has to be set, and the
    // glow added to the bar, before it is called.
    bar->setContentSize(element.size);
    glow = addTo(bar, sprite(element.folder + "/white_glow.png"), Vec2{});
    startGlow();
    return bar;
}

// On an entry before the layout is built there is no glow yet; buildBar starts it later.
void CardOrder::onEnter() {
    GameWidget::onEnter();
    // The scene that it last stood in stopped its actions.
    if (glow) startGlow();
}

void CardOrder::startGlow() {
    const Size bar = glow->getParent()->getContentSize();
    // Both buildBar and onEnter come here, and a second loop beside the first would move the same
    // sprite twice. In a bar of 40 by 200 the glow falls from (20, 200) to (20, 10) in two
    // seconds, then jumps back up.
    glow->stopAllActions();
    glow->runAction(forever(
        sequence(place({bar.width / 2, bar.height}), moveTo(kGlowRunTime, {bar.width / 2, bar.height * 0.05f}))));
}

void CardOrder::onSettingsClick(ZLayer::ZButton*) { openPopup<SettingsPopup>(); }

}  // namespace Tarlow
