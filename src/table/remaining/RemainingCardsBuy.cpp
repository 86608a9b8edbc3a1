/*
 * Offers a paid look at the cards still out: it shows the price and the length of the look, and
 * asks the server for the purchase. Price and length come from configuration lists, looked up by
 * how many looks are left in the round. The click itself neither takes cash nor closes the offer;
 * the counter does the closing when the server's answer arrives.
 */
#include "table/remaining/RemainingCardsBuy.h"

#include "core/screen/Texts.h"
#include "core/screen/Touches.h"
#include "server/SocketManager.h"
#include "table/remaining/RemainingCards.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor remainingCardsBuyAssetList{.plistList = {"RemainingCards/RemainingCards.plist"}};

constexpr int kFallbackPrice = 1;
constexpr TextStyle kTitle{.size = 40, .colour = kGold, .shrinks = true};
constexpr TextStyle kMessage{.size = 35, .shrinks = true};
constexpr Size kTitleMargin{20, 12};
constexpr Vec2 kPriceShift{25, 3};
constexpr float kCashScale = 0.45f;

/// The configuration's lists run from a round's first purchase to its last.
const Value& configured(const char* list, int countersRemaining) {
    // With five entries, 5 looks left give index 0 and 1 left gives index 4. With none left the
    // index is 5, one past the end, so priceOfLook has to reckon with a null entry.
    const ValueVector& entries = game().gameConfigVO->getVO()[list].asVector();
    return entryAt(entries, static_cast<int>(entries.size()) - std::max(countersRemaining, 0));
}

int priceOfLook(int countersRemaining) {
    const Value& price = configured("remainingCardsInfoValuesArray", countersRemaining);
    return price.isNull() ? kFallbackPrice : price.asInt();
}

}  // namespace

void RemainingCardsBuy::closeIn(Node* table) {
    if (Node* offer = table->getChildByName(kNodeName)) offer->removeFromParent();
}

int RemainingCardsBuy::secondsOfLook(int countersRemaining) {
    return configured("remainingCardsInfoTimerArray", countersRemaining).asInt();
}

// The price is fixed here, so the figure on the button is also the one that the cash is checked
// against.
RemainingCardsBuy::RemainingCardsBuy(int countersRemaining, Size size, std::function<void()> onBuy)
    : GameWidget(remainingCardsBuyAssetList, size),
      countersRemaining(countersRemaining),
      price(priceOfLook(countersRemaining)),
      onBuy(std::move(onBuy)) {
    setName(kNodeName);
}

void RemainingCardsBuy::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("RemainingCards/RemainingCardsBuy", "RemainingCards");
    // The search runs in the current scene, so the table that holds the views has to be that
    // scene.
    listenForTouchOutside(this, [] { RemainingCards::closeIn(scenes().getCurrentScene()); });
}

Node* RemainingCardsBuy::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Label", "title"))
        return add(label("Check Remaining Cards", kTitle.within(element.size + kTitleMargin))->setBold(true), element);
    if (element.is("Label", "msg")) {
        const std::string text = filledText("*For %d Sec only*", {std::to_string(secondsOfLook(countersRemaining))});
        return add(label(text, kMessage.within(element.size)), element);
    }
    if (element.is("Button2", "buy")) return addBuyButton(element);
    return nullptr;
}

Node* RemainingCardsBuy::addBuyButton(const ZLayer::LayoutData& element) {
    auto* button =
        add(greenButton(std::to_string(price), &RemainingCardsBuy::HD_OnRemainingCardsBuyClick, 30), element);
    Label* title = button->getTitle();
    title->setPosition(title->getPosition() + kPriceShift);
    // On a button 200 wide, the icon's right edge lies 14 to the left of the price, in the room
    // that kPriceShift made.
    const Vec2 leftOfPrice{-0.07f * element.size.width, title->getContentSize().height / 2};
    addTo(title, scaled(sprite("Common/cash.png"), kCashScale), leftOfPrice)->setAnchor({1, 0.5f});
    return button;
}

void RemainingCardsBuy::HD_OnRemainingCardsBuyClick(ZLayer::ZButton*) {
    if (playerNumber(PlayerDetailVO::kCash) < price) return game().createToastMsg("You do not have enough cash!");
    // The analytics behind this callback number the purchase by the looks still left, so it runs
    // before the answer can lower them.
    onBuy();
    sockets().emit(EMIT_BUY_REMAINING_CARDS);
}

}  // namespace Tarlow
