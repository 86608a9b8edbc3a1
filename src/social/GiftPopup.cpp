/*
 * Shows the player's coins and cash above a scrolling grid of gifts. The cells do the buying
 * themselves and get only their configuration entry and the receiver from here. In the layout
 * "scrollArea" must come before "cellSize", because the grid is filled into the list that the
 * former creates.
 */
#include "social/GiftPopup.h"

#include "core/screen/Grid.h"
#include "social/GiftCell.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor giftPopupAssetList{.plistList = {"GiftPopup/GiftPopup.plist"}};

constexpr int kColumns = 3;
constexpr Size kCellGap{30, 20};
constexpr float kGridMargin = 35;
constexpr ScrollView::Bar kBar{{255, 151, 2}, 8, 10};
constexpr TextStyle kBalance{.size = 35, .align = HAlign::Left, .shrinks = true};

}  // namespace

GiftPopup::GiftPopup(int receiverIndex) : GamePopup(giftPopupAssetList, POPUP_ID_GIFT), receiverIndex(receiverIndex) {
    init(false);
}

void GiftPopup::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("GiftPopup");
}

Node* GiftPopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) return add(panel(element), element);
    if (element.is("Label", "title")) return add(header("GIFTS", 55), element);
    // The element's name doubles as the key of the balance to show.
    if (element.is("Label", PlayerDetailVO::kCoins) || element.is("Label", PlayerDetailVO::kCash))
        return add(label(playerText(element.name), kBalance.within(element.size)), element);
    if (element.is("Button2", "btn_close"))
        return add(zooming(spriteButton(element, &GiftPopup::onBackBtnClick)), element);
    if (element.is("Rect", "scrollArea")) return giftList = add(scrollView(element.size, kBar), element);
    // Nothing is drawn for this element; it only gives the measure. A size of 200 by 250 becomes a
    // pitch of 230 by 270.
    if (element.is("Rect", "cellSize")) fillGrid(element.size + kCellGap);
    return nullptr;
}

void GiftPopup::fillGrid(Size cellSize) {
    const ValueVector& gifts = game().globalConfigVO->section("gift_config")["list"].asVector();
    // Gives one centre per gift in the order of the list, so both share an index. Seven gifts in
    // three columns take three rows.
    const auto centres = layOutGrid(giftList, std::ssize(gifts), kColumns, cellSize, kGridMargin);
    for (std::size_t i = 0; i < gifts.size(); ++i)
        addTo(giftList, make<GiftCell>(cellSize, gifts[i].asMap(), receiverIndex), centres[i]);
}

}  // namespace Tarlow
