#pragma once

#include "core/screen/Screen.h"
#include "server/ServerTypes.h"
#include "store/inventory/InventoryType.h"

namespace Tarlow {

enum InventoryItemState : int {
    /// Neither owned nor to be had.
    INVENTORY_ITEM_STATE_NONE = -1,
    INVENTORY_ITEM_STATE_OWNED,
    INVENTORY_ITEM_STATE_VIDEO,
    INVENTORY_ITEM_STATE_CASH,
    INVENTORY_ITEM_STATE_COINS,
    /// It comes only with a pack of the store.
    INVENTORY_ITEM_STATE_PACK,
    INVENTORY_ITEM_STATE_IN_USE,
};

/// One item of the inventory, with the one thing that the player can do with it next. A tap on it opens the preview.
class InventoryCell : public GameWidget {
public:
    static InventoryItemState stateOf(const ValueMap& item);

    /// The item is an entry of the service's list, and `index` its place there, from 1.
    InventoryCell(InventoryType type, int index, Size size, ValueMap item);

    /// Another item has come into use.
    void unselectTheCell();

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* buildPicture(const ZLayer::LayoutData& element);
    Node* buildButton(const ZLayer::LayoutData& element);
    Node* buildLabel(const ZLayer::LayoutData& element);
    Node* buildIcon(Size size) const;
    ZLayer::ZButton* buildWatchAdButton(Size size);
    ZLayer::ZButton* buildPurchaseButton(Size size);
    void listenForTaps();
    void showState();

    // The handlers and the server's answers, in InventoryCell_Actions.cpp.

    void HD_OnPreviewClick(ZLayer::ZButton*);
    void HD_OnUseBtnClick(ZLayer::ZButton*);
    void HD_OnWatchAdClick(ZLayer::ZButton*);
    void HD_OnCoinPurchaseClick(ZLayer::ZButton*);
    void onVideoWatchSuccessfully(int rewarded);
    /// Opens the notice of what is missing, and tells whether anything is.
    bool showShortfall() const;

    void onSelectRequestResponse(ErrorCode code, const std::string&);
    void onWatchAdRequestResponse(ErrorCode code, const std::string& reply);
    void onPurchaseRequestResponse(ErrorCode code, const std::string& reply);
    /// The entry is the item as the service's answer has it.
    void celebrateUnlock(const ValueMap& entry);
    std::string tagOf(const ValueMap& entry) const;
    std::string itemId() const { return itemData["_id"].asString(); }

    const ValueMap itemData;
    InventoryType inventoryType;
    InventoryItemState itemState;
    int itemNumber;
    bool isTouched = false;

    Sprite* selectedSprite = nullptr;
    Sprite* ribbonSprite = nullptr;
    Label* inUseLabel = nullptr;
    ZLayer::ZButton* useButton = nullptr;
    // Each is built only in its own state.
    ZLayer::ZButton* watchAdButton = nullptr;
    Label* adsCountLabel = nullptr;
    ZLayer::ZButton* purchaseButton = nullptr;
};

}  // namespace Tarlow
