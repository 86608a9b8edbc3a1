/*
 * Shows one gift with its price and sends it to the receiver when tapped. A tap on the picture is
 * recognised by the touch callbacks, which share isTapArmed, while the price is an ordinary
 * button; both end in HD_OnGiftBtnClick. That method checks the balances, asks the table to send
 * the gift and closes the popup.
 */
#include "social/GiftCell.h"

#include <cmath>

#include "skeleton/Skeleton.h"
#include "social/GiftPopup.h"
#include "table/GameplayScene.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor giftCellAssetList;

constexpr TextStyle kPrice{.size = 30, .align = HAlign::Left};
constexpr float kGiftDelay = 0.33f;

// The picture takes taps; the price below it is a button.
constexpr Vec2 kTapAreaCorner{20, 80};
// Leaves 30 free at the right and at the top. In a cell of 300 by 350 the area runs from 20 to 270
// across and from 80 to 320 up.
constexpr Size kTapAreaInset{-50, -110};
/// A touch that strays further is a drag.
constexpr Size kTapSlack{30, 50};

void reportShortage(const char* analyticsValue, const char* toast) {
    game().logEvent("out_of_currency", analyticsValue, "out_of_currency");
    game().createToastMsg(toast);
}

}  // namespace

// A price of 0 leaves that currency out: it gets no icon, no balance check and no spending event.
GiftCell::GiftCell(Size size, const ValueMap& gift, int receiverIndex)
    : GameWidget(giftCellAssetList, size),
      receiverIndex(receiverIndex),
      giftId(gift["gID"].asInt()),
      coins(gift["coins"].asInt()),
      cash(gift["cash"].asInt()) {
    setName("gift_" + std::to_string(giftId));
}

void GiftCell::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("GiftCell", "GiftPopup");
    listenForTaps();
}

Node* GiftCell::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) return add(nineSlice("Common/More_Games_Base.png", element.size), element);
    if (element.is("Rect", "coinStack1") && coins != 0) return addCurrency("Common/coinStack1.png", element);
    if (element.is("Rect", "cash") && cash != 0) return addCurrency("Common/cash.png", element);
    if (element.is("Rect", "gift")) return addGift(element);
    if (element.is("Label", "gameName"))
        return add(label(game().getDigitInNumberFormat(coins ? coins : cash), kPrice.within(element.size)), element);
    if (element.is("Button2", "Gift_Base")) return add(spriteButton(element, &GiftCell::HD_OnGiftBtnClick), element);
    return nullptr;
}

Node* GiftCell::addCurrency(const std::string& frameName, const ZLayer::LayoutData& element) {
    Sprite* icon = add(sprite(frameName), element);
    // Scaled by width alone, which keeps the proportions: an icon 120 wide in an element 60 wide
    // is halved.
    return scaled(icon, element.size.width / icon->getContentSize().width);
}

Node* GiftCell::addGift(const ZLayer::LayoutData& element) {
    Skeleton* gift = add(hidden(make<Skeleton>(game().getGiftSpinePath(giftId))), element.position);
    // The animation is queued at once, but the gift stays hidden for its first 0.33 seconds.
    gift->runAction(sequence(delay(kGiftDelay), appear()));
    gift->queue(0, "Idle");
    return gift;
}

void GiftCell::listenForTaps() {
    const auto onBegan = [this](const Touch& touch) {
        const Rect area{kTapAreaCorner, GetWidgetSize() + kTapAreaInset};
        // The result both arms the tap and tells the listener whether to follow this touch.
        return isTapArmed = area.contains(toLocal(touch.location)) && isExposedAt(touch.location);
    };
    const auto onMoved = [this](const Touch& touch) {
        // Sideways drift disarms the tap for good, even if the finger returns: 30 still counts, 31
        // does not. Height is compared only at the end, where 49 passes and 50 fails.
        if (std::abs(touch.location.x - touch.start.x) > kTapSlack.width) isTapArmed = false;
    };
    const auto onEnded = [this](const Touch& touch) {
        if (isTapArmed && std::abs(touch.location.y - touch.start.y) < kTapSlack.height) HD_OnGiftBtnClick(nullptr);
    };
    // Touches are passed on, so a drag that begins on a cell can still reach the list behind it.
    addListener({.touchBegan = onBegan, .touchMoved = onMoved, .touchEnded = onEnded, .swallowsTouches = false});
}

/// The service takes the price, and its acknowledgement brings the new balances.
void GiftCell::HD_OnGiftBtnClick(ZLayer::ZButton*) {
    // A cell that has sent its gift is no longer at the table.
    auto* table = findAncestor<GameplayScene>();
    if (!table) return;

    logPopupClick(GiftPopup::kAnalyticsName);
    // Both balances are checked before anything is logged or sent, so a shortage leaves the popup
    // open with nothing spent. A balance equal to the price is enough.
    if (cash != 0 && playerNumber(PlayerDetailVO::kCash) < cash)
        return reportShortage("out_of_cash_gift", "You do not have enough cash!");
    if (coins != 0 && playerNumber(PlayerDetailVO::kCoins) < coins)
        return reportShortage("out_of_coins_gift", "You do not have enough coins!");

    if (cash != 0) game().logEvent("spend_virtual_currency", "cash_gift", "spend");
    if (coins != 0) game().logEvent("spend_virtual_currency", "coin_gift", "spend");
    table->sendGiftTo(receiverIndex, giftId);
    // Comes last, as the popup being dismissed is the one that holds this cell.
    popups().dismissPopup(findAncestor<GiftPopup>());
}

}  // namespace Tarlow
