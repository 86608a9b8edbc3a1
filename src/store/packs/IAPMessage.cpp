/*
 * Shows how a purchase ended and, once the player confirms, brings the local balances up to date.
 * The message type selects which layout elements are filled: plain text alone, one amount, or the
 * two amounts of a starter pack. OK dismisses the popup and then hands new totals to the coin
 * animation, capped by the service's totals where these were given.
 */
#include "store/packs/IAPMessage.h"

#include <algorithm>

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor iapMessagePopupPopupAssetList;

constexpr const char* kAnalyticsName = "IAPMessage";
constexpr TextStyle kMessage{.size = 40};
constexpr TextStyle kAmount{.size = 40, .align = HAlign::Left};
/// From the middle of the screen to where a starter pack's two flights begin.
constexpr Vec2 kFlightGap{150, 0};

/// The elements that show an amount in one kind of message.
struct Reward {
    // The picture and amount fields name layout elements, while the frame is the image drawn in
    // the picture element.
    IAPType type;
    bool isCoin;
    const char* picture;
    const char* frame;
    const char* amount;
};

// A starter pack has two rows and the other kinds one, so addReward goes on past a row that does
// not match the element.
constexpr Reward kRewards[] = {
    {IAP_TYPE_COINS, true, "coinStack3", "Common/coinStack3.png", "coinsLabel"},
    {IAP_TYPE_CASH, false, "cash", "Common/cash.png", "cashLabel"},
    {IAP_TYPE_STARTER_PACK, true, "spCoins", "Common/Coins.png", "spCoinsLabel"},
    {IAP_TYPE_STARTER_PACK, false, "spCash", "Common/cash.png", "spCashLabel"},
};

}  // namespace

IAPMessage::IAPMessage(std::string title, std::string message, int coins, int cash, IAPType type, Value totals)
    : GamePopup(iapMessagePopupPopupAssetList, POPUP_ID_IAP_MESSAGE),
      title(std::move(title)),
      message(std::move(message)),
      coins(coins),
      cash(cash),
      messageType(type),
      totals(std::move(totals)) {
    init(false);
}

void IAPMessage::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("IAPMessage");
    // The back key does the same as OK; merely dismissing here would skip the credit.
    listenForBackKey(this, [this] { HD_onOkBtnClick(nullptr); });
}

Node* IAPMessage::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) return add(panel(element), element);
    if (element.is("Label", "title")) return add(header(title, 55), element);
    // The layout holds two places for the text, and the one meant for the other kind of message
    // stays empty.
    if (element.is("Label", messageType == IAP_TYPE_MESSAGE_ONLY ? "msg" : "msg1"))
        return add(label(message, kMessage.within(element.size)), element);
    if (element.is("Button2", "ok")) return add(greenButton("Ok", &IAPMessage::HD_onOkBtnClick, 40), element);
    return addReward(element);
}

Node* IAPMessage::addReward(const ZLayer::LayoutData& element) {
    for (const Reward& reward : kRewards) {
        if (reward.type != messageType) continue;
        if (element.is("Rect", reward.picture)) return add(sized(sprite(reward.frame), element.size), element);
        if (!element.is("Label", reward.amount)) continue;
        const std::string amount = GameController::getDigitInNumberFormat(reward.isCoin ? coins : cash);
        return add(label(amount, kAmount.within(element.size)), element);
    }
    return nullptr;
}

void IAPMessage::HD_onOkBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    popups().dismissPopup(this);
    if (messageType != IAP_TYPE_MESSAGE_ONLY) credit();
}

/// A profile fetched since the verification holds the pack already, so no more is added than the service has.
int IAPMessage::balanceWith(const char* key, int bought) const {
    const int balance = playerNumber(key);
    // Without a total from the service there is nothing to cap by, so the amount is simply added.
    if (!totals.has(key)) return balance + bought;
    // With 1000 held, 500 bought and a total of 1500, the result is 1500. If a profile fetch has
    // already raised the balance to 1500, it stays 1500 instead of becoming 2000. With 1600 held,
    // above the total, it stays 1600, since the cap never lies below the present balance.
    return std::min(balance + bought, std::max(balance, totals[key].asInt()));
}

void IAPMessage::credit() const {
    const Vec2 centre = visibleCentre();
    const int coinTotal = balanceWith(PlayerDetailVO::kCoins, coins);
    const int cashTotal = balanceWith(PlayerDetailVO::kCash, cash);

    if (scenes().currentSceneId == SCENE_ID_GAMEPLAY) {
        // The table has counters only on its result, and sells only coins.
        if (popups().getPopupWithId(POPUP_ID_ROUND_OVER)) game().playCoinAnimation(true, centre, coinTotal);
    } else if (messageType == IAP_TYPE_STARTER_PACK) {
        // The coins start 150 to the left of the middle and the cash 150 to the right, so the two
        // flights do not begin on top of each other.
        game().playCoinAnimation(true, centre - kFlightGap, coinTotal);
        game().playCoinAnimation(false, centre + kFlightGap, cashTotal);
    } else {
        // Message-only popups are turned away before this method, so what is not coins here is
        // treated as cash.
        const bool isCoin = messageType == IAP_TYPE_COINS;
        game().playCoinAnimation(isCoin, centre, isCoin ? coinTotal : cashTotal);
    }
}

}  // namespace Tarlow
