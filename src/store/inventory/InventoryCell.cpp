/*
 * Builds one inventory cell from an entry of the service's list and offers the action that its
 * state allows. The state is worked out from the entry in the constructor, before the layout
 * loads, because the build methods consult it to decide which parts to create. After that,
 * showState only switches the visibility of the parts that exist, and it must run after every
 * change of state. Preview taps come by two routes: the box button and a touch listener on the
 * whole cell.
 */
#include "store/inventory/InventoryCell.h"

#include "core/screen/DeckPicture.h"
#include "framework/ZProfilePic.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor InventoryCellAssetList;

constexpr TextStyle kCaption{.size = 40, .shrinks = true, .outline = {kBlack, 2}};
constexpr TextStyle kWatchAd{.size = 33, .shrinks = true, .outline = {{134, 52, 4}, 3}};
constexpr TextStyle kAdsCount{.size = 22, .shrinks = true};
constexpr TextStyle kPrice{.size = 40, .align = HAlign::Left, .shrinks = true, .outline = {{19, 103, 19}, 3}};
constexpr float kCardScale = 0.48f;

// The part of the cell that a tap must begin in, and how far sideways the finger may stray.
constexpr Vec2 kTapAreaOffset{20, 80};
// Taken off the whole size after the origin has moved by the offset, so the far margins are the
// differences: 50 - 20 = 30 across and 110 - 80 = 30 along the height. A cell of 300 by 400
// accepts taps from 20 to 270 and from 80 to 370.
constexpr Size kTapAreaShrink{-50, -110};
constexpr float kTapSlack = 30;

/// A node at the middle of a button, for what should swell with its title.
Node* faceOf(ZLayer::ZButton* button) {
    Label* title = button->getTitle();
    return addTo(title, make<Node>(), title->getContentSize().centre());
}

}  // namespace

InventoryItemState InventoryCell::stateOf(const ValueMap& item) {
    // The first match wins, so the order of these tests is the rule. A locked item with
    // isPurchased false and a price of 500 coins is a pack item, not one for sale; an item with 3
    // ads left and a price offers the video. Without an isPurchased field, a locked entry does not
    // count as unbought and falls through to the later tests.
    const bool isKnownUnbought = item.has("isPurchased") && !item["isPurchased"].asBool();
    if (item["isIapLocked"].asBool() && isKnownUnbought) return INVENTORY_ITEM_STATE_PACK;
    if (item["isSelected"].asBool()) return INVENTORY_ITEM_STATE_IN_USE;
    if (item["isPurchased"].asBool() || item["isInventoryCanUse"].asBool()) return INVENTORY_ITEM_STATE_OWNED;
    if (item["remainingAds"].asInt() > 0) return INVENTORY_ITEM_STATE_VIDEO;
    if (item["cash"].asInt() > 0) return INVENTORY_ITEM_STATE_CASH;
    if (item["coins"].asInt() > 0) return INVENTORY_ITEM_STATE_COINS;
    // Such a cell gets neither a price nor a video button, and its Use button stays hidden; only
    // the preview is left.
    return INVENTORY_ITEM_STATE_NONE;
}

// The members are initialised in the order of their declaration, and itemData must stay ahead of
// itemState and itemNumber, which are read from it. The parameter has been moved from by then, so
// nothing after the first initialiser may use it.
InventoryCell::InventoryCell(InventoryType type, int index, Size size, ValueMap item)
    : GameWidget(InventoryCellAssetList, size),
      itemData(std::move(item)),
      inventoryType(type),
      itemState(stateOf(itemData)),
      itemNumber(itemData.has("inventoryNumber") ? itemData["inventoryNumber"].asInt() : index) {
    setName(itemData["slug"].asString());
}

void InventoryCell::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("InventoryPopup/InventoryCell", "InventoryPopup");
    // Has to follow the loading of the layout: it uses the selected sprite, the ribbon, the "In
    // Use" label and the Use button without a null check, so the layout must contain all four.
    showState();
    listenForTaps();
}

Node* InventoryCell::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    Node* part = nullptr;
    if (element.type == "Rect") part = buildPicture(element);
    if (element.type == "Button2") part = buildButton(element);
    if (element.type == "Label") part = buildLabel(element);
    // Null means that the element is unknown or not wanted in this state, and nothing is added for
    // it.
    return part ? add(part, element) : nullptr;
}

Node* InventoryCell::buildPicture(const ZLayer::LayoutData& element) {
    if (element.name == "icon") return buildIcon(element.size);
    if (element.name == "Inner_Layer") return nineSlice(element);
    if (element.name == "Store_Box1_Selected") return selectedSprite = sprite(element);
    if (element.name == "Lock" && itemState == INVENTORY_ITEM_STATE_PACK) return nineSlice(element);
    if (element.name != "headerTitle") return nullptr;
    ribbonSprite = nineSlice(element);
    ribbonSprite->setFlipped(false, true);
    return ribbonSprite;
}

Node* InventoryCell::buildButton(const ZLayer::LayoutData& element) {
    const bool isForSale = itemState == INVENTORY_ITEM_STATE_CASH || itemState == INVENTORY_ITEM_STATE_COINS;
    // Built in every state, since a cell that starts with a price or a video can become owned
    // later. The other two action buttons are built only for their starting state, because no
    // change of state ever leads back to it.
    if (element.name == "okay") return useButton = greenButton("Use", &InventoryCell::HD_OnUseBtnClick, 30);
    if (element.name == "purchase" && isForSale) return purchaseButton = buildPurchaseButton(element.size);
    if (element.name == "watch_ad" && itemState == INVENTORY_ITEM_STATE_VIDEO)
        return watchAdButton = buildWatchAdButton(element.size);
    if (element.name != "Store_Box") return nullptr;
    ZLayer::ZButton* box = spriteButton(element, &InventoryCell::HD_OnPreviewClick);
    // The touch travels on past the box, so the cell's own listener can see it too and one tap may
    // reach the preview handler twice.
    box->setSwallowsTouches(false);
    box->setGreyscale(itemState == INVENTORY_ITEM_STATE_PACK);
    return box;
}

Node* InventoryCell::buildLabel(const ZLayer::LayoutData& element) {
    const TextStyle style = kCaption.within(element.size);
    if (element.name == "name") return label(itemData["text"].asString(), style);
    if (element.name == "inUse") return inUseLabel = label("In Use", style);
    if (element.name == "level" && itemState == INVENTORY_ITEM_STATE_PACK) return label("First Timer", style);
    return nullptr;
}

Node* InventoryCell::buildIcon(Size size) const {
    const std::string number = std::to_string(itemNumber);
    switch (inventoryType) {
        // Card backs use a fixed scale and ignore the size from the layout, unlike frames and
        // avatars.
        case INVENTORY_TYPE_CARD_BACK: return scaled(deckPicture("Card_" + number), kCardScale);
        case INVENTORY_TYPE_FRAME: return sized(Sprite::fromFile(game().getFrameFilePath("frame_" + number)), size);
        case INVENTORY_TYPE_AVATAR:
            return make<ZLayer::ZProfilePic>(itemNumber, ZLayer::ZProfilePic::kNoFrame, size,
                                             playerText(PlayerDetailVO::kFacebookId));
        default: return nullptr;
    }
}

ZLayer::ZButton* InventoryCell::buildWatchAdButton(Size size) {
    ZLayer::ZButton* button = yellowButton("", &InventoryCell::HD_OnWatchAdClick, 30, size);
    Node* face = faceOf(button);
    // Measured from the middle of the face: on a button of 200 by 80 this is (90, 32), which puts
    // the film icon at (-90, 32) and the red badge at (90, 32).
    const Vec2 corner{size.width * 0.45f, size.height * 0.4f};
    addTo(face, label("Watch Ad", kWatchAd.within({size.width, 43})), Vec2{});
    addTo(face, scaled(sprite("InventoryPopup/Watch_Video.png"), 0.65f), {-corner.x, corner.y});

    Sprite* redCircle = addTo(face, scaled(sprite("InventoryPopup/Red_Circle.png"), 1.3f), corner);
    const Size badge = redCircle->getContentSize();
    // Kept in a member so that the answer to a watched ad can change the count in place.
    adsCountLabel = label(itemData["remainingAds"].asString(), kAdsCount.within({badge.width, 32}));
    addTo(redCircle, adsCountLabel, badge.centre());
    return button;
}

ZLayer::ZButton* InventoryCell::buildPurchaseButton(Size size) {
    const bool isCoin = itemState == INVENTORY_ITEM_STATE_COINS;
    ZLayer::ZButton* button = greenButton("", &InventoryCell::HD_OnCoinPurchaseClick, 30, size);
    Node* face = faceOf(button);

    const std::string price = GameController::getDigitInNumberFormat(itemData[isCoin ? "coins" : "cash"].asInt());
    Label* priceLabel = label(price, kPrice.within({size.width * 0.6f, 50}));
    // The price starts just left of the middle and the icon ends just before it. On a button 200
    // wide the label runs from -20 to at most 100, the right edge, and the icon's right side is at
    // -24, leaving a gap of 4.
    addTo(face, priceLabel, {size.width * -0.1f, 0})->setAnchor({0, 0.5f});

    Sprite* currencyIcon =
        isCoin ? scaled(sprite("Common/coinStack3.png"), 0.65f) : scaled(sprite("Common/cash.png"), 0.45f);
    addTo(face, currencyIcon, {size.width * -0.12f, 0})->setAnchor({1, 0.5f});
    return button;
}

void InventoryCell::listenForTaps() {
    // Only sideways movement counts. From a start at 100, a finger at 130 is still a tap and one
    // at 131 is not. Once touchMoved has cleared isTouched, coming back does not restore it.
    const auto isStill = [](const Touch& touch) { return std::abs(touch.location.x - touch.start.x) <= kTapSlack; };
    addListener({.touchBegan =
                     [this](const Touch& touch) {
                         const Rect cell = getBoundingBox();
                         const Rect area{cell.origin + kTapAreaOffset, cell.size + kTapAreaShrink};
                         return isTouched = area.contains(touch.location) && isExposedAt(touch.location);
                     },
                 .touchMoved = [=, this](const Touch& touch) { isTouched = isTouched && isStill(touch); },
                 .touchEnded =
                     [=, this](const Touch& touch) {
                         // The distance is tested again because the finger may lift at a point
                         // that no move reported.
                         if (isTouched && isStill(touch)) HD_OnPreviewClick(nullptr);
                     },
                 .swallowsTouches = false});
}

void InventoryCell::showState() {
    const bool isInUse = itemState == INVENTORY_ITEM_STATE_IN_USE;
    selectedSprite->setVisible(isInUse);
    inUseLabel->setVisible(isInUse);
    ribbonSprite->setVisible(isInUse || itemState == INVENTORY_ITEM_STATE_PACK);
    useButton->setVisible(itemState == INVENTORY_ITEM_STATE_OWNED);
    if (watchAdButton) watchAdButton->setVisible(itemState == INVENTORY_ITEM_STATE_VIDEO);
    // The button exists only if the cell started with a price, so this hides it once the item is
    // bought.
    if (purchaseButton) purchaseButton->setVisible(!isInUse && itemState != INVENTORY_ITEM_STATE_OWNED);
}

void InventoryCell::unselectTheCell() {
    // Cells in other states are left alone; without this test an item still for sale would turn
    // into an owned one.
    if (itemState != INVENTORY_ITEM_STATE_IN_USE) return;
    itemState = INVENTORY_ITEM_STATE_OWNED;
    showState();
}

}  // namespace Tarlow
