/*
 * Handles the taps on a cell and the service's answers to them. Using, buying and counting a
 * watched ad each send the item's id with a callback wrapped in whileAlive, and the cell's state
 * changes only on an OK answer, so a failed request leaves it as it was. A video first reports to
 * the cell through the popup's listener, and only a rewarded one is sent on to the service. An
 * unlock by either route ends in celebrateUnlock.
 */
#include "core/ScreenCalls.h"
#include "rewards/RewardParts.h"
#include "server/Reply.h"
#include "server/ServerManager.h"
#include "store/inventory/InventoryCell.h"
#include "store/inventory/InventoryPanel.h"
#include "store/inventory/InventoryPopup.h"
#include "store/inventory/InventoryPreview.h"
#include "store/inventory/InventoryPurchased.h"
#include "store/offers/MissingCoins.h"

namespace Tarlow {
namespace {

constexpr const char* kAnalyticsName = "InventoryPopup";

/// An item's price and the player's balance have the same key.
struct Currency {
    const char* key;
    bool isCoins;
    const char* shortfallEvent;
};

// Coins come first, so an item short in both currencies is reported as short of coins.
constexpr Currency kCurrencies[] = {{PlayerDetailVO::kCoins, true, "out_of_coins_inventory_purchase"},
                                    {PlayerDetailVO::kCash, false, "out_of_cash_inventory_purchase"}};

ValueMap entryIn(const Value& data) { return data["userInventoryDetails"].at(0).asMap(); }

}  // namespace

void InventoryCell::HD_OnPreviewClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    // One tap can arrive twice: from the box, and from the cell's own listener.
    if (popups().getTopPopup() == findAncestor<InventoryPopup>())
        openPopup<InventoryPreview>(itemData["text"].asString(), imageOf(inventoryType, itemData), inventoryType);
    if (itemState != INVENTORY_ITEM_STATE_PACK) return;
    const Value pack = game().getIapDetailsForProductId(itemData["productId"].asString());
    game().createToastMsg("Item can be unlocked by purchasing " + pack["type"].asString());
}

void InventoryCell::HD_OnUseBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    showLoader(true);
    // Stays disabled until the answer arrives, so a second tap cannot send the request again.
    useButton->setEnabled(false);
    server().selectInventory(itemId(), whileAlive(this, &InventoryCell::onSelectRequestResponse));
}

void InventoryCell::HD_OnWatchAdClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    // Set before the video starts, so that its result finds this cell.
    findAncestor<InventoryPopup>()->setWatchVideoAdsListener(
        whileAlive(this, &InventoryCell::onVideoWatchSuccessfully));
    playVideoFor(REWARD_PLACEMENT_INVENTORY);
}

void InventoryCell::onVideoWatchSuccessfully(int rewarded) {
    // After a reward the loader stays up until the service's answer takes it down; without one it
    // is removed here and nothing is sent.
    showLoader(rewarded != 0);
    if (rewarded == 0) return;
    server().updateInventoryAdCounter(itemId(), whileAlive(this, &InventoryCell::onWatchAdRequestResponse));
}

void InventoryCell::HD_OnCoinPurchaseClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    if (showShortfall()) return;
    showLoader(true);
    server().purchaseInventory(itemId(), whileAlive(this, &InventoryCell::onPurchaseRequestResponse));
}

bool InventoryCell::showShortfall() const {
    for (const Currency& currency : kCurrencies) {
        // With a price of 500 and a balance of 320, 180 are missing. A price of zero gives no
        // shortfall as long as the balance is not negative.
        const int missing = itemData[currency.key].asInt() - playerNumber(currency.key);
        if (missing <= 0) continue;
        game().logEvent("out_of_currency", currency.shortfallEvent, "out_of_currency");
        openPopup<MissingCoins>(currency.isCoins, missing);
        return true;
    }
    return false;
}

void InventoryCell::onSelectRequestResponse(ErrorCode code, const std::string&) {
    // Both are undone before the code is checked, so that a failure also gives the button back.
    useButton->setEnabled(true);
    showLoader(false);
    if (code != ERROR_CODE_OK) return;

    // Comes before this cell is marked, since unselectTheCell would turn a cell in use back into
    // an owned one.
    findAncestor<InventoryPanel>()->unselectCells();
    itemState = INVENTORY_ITEM_STATE_IN_USE;
    showState();
    // Not tied to the cell: the display must follow also when the inventory has closed by then.
    server().getProfile([](ErrorCode fetched) {
        if (fetched == ERROR_CODE_OK) screenCalls::refreshHud();
    });
}

void InventoryCell::onWatchAdRequestResponse(ErrorCode code, const std::string& reply) {
    showLoader(false);
    if (code != ERROR_CODE_OK) return;

    const ValueMap entry = entryIn(dataOf(reply));
    // The label exists here because only a cell with a video button sends this request. Going from
    // 3 ads to 2 changes just the text; at 0 the item unlocks only if the service also says that
    // it can be used.
    if (entry["remainingAds"].asInt() > 0) {
        adsCountLabel->setText(entry["remainingAds"].asString());
    } else if (entry["isInventoryCanUse"].asBool()) {
        celebrateUnlock(entry);
        game().logEvent("video_rewards", tagOf(entry), "video_rewards");
    }
}

void InventoryCell::onPurchaseRequestResponse(ErrorCode code, const std::string& reply) {
    showLoader(false);
    // The balance known here had seemed sufficient when the request went out. It is compared
    // again, and a notice opens only if it now falls short.
    if (code == ERROR_CODE_UNAUTHORIZED) showShortfall();
    if (code != ERROR_CODE_OK) return;

    // The purchase answer holds its details one level deeper than the ad answer, hence the extra
    // key.
    const ValueMap entry = entryIn(dataOf(reply)["data"]);
    PlayerDetailVO& player = *game().playerVO;
    for (const Currency& currency : kCurrencies) {
        // The entry carries the price, not the new total: 1000 coins less a price of 300 leaves
        // 700, and a currency priced at zero is unchanged. This must precede the refresh of the
        // display, which would otherwise show the old balance.
        player.setValueFor(currency.key, player.getIntValueFor(currency.key) - entry[currency.key].asInt());
    }
    screenCalls::refreshHud();
    celebrateUnlock(entry);

    const std::string currency = entry["coins"].asInt() > 0 ? "coins_" : "cash_";
    game().logEvent("spend_virtual_currency",
                    currency + kindOf(inventoryType).spendingTag + entry["inventoryNumber"].asString(), "spend");
}

void InventoryCell::celebrateUnlock(const ValueMap& entry) {
    // itemData is const and keeps the entry from before the unlock, so from here on itemState
    // alone tells that the item is owned.
    itemState = INVENTORY_ITEM_STATE_OWNED;
    showState();
    game().logEvent("Inventory_buy", tagOf(entry), "Inventory_buy");
    openPopup<InventoryPurchased>(entry["text"].asString(), imageOf(inventoryType, entry), inventoryType, itemData);
    server().getProfile();
}

std::string InventoryCell::tagOf(const ValueMap& entry) const {
    return kindOf(inventoryType).itemTag + entry["inventoryNumber"].asString();
}

}  // namespace Tarlow
