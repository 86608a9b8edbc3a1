/*
 * Builds the bid popup and keeps track of the chosen bid, leaving it to the derived class what OK
 * and the end of the time do. The safe bid is chosen from the start, so a choice stands before any
 * tap. A tap on another button moves the glow and the choice, but neither closes the popup nor
 * touches the countdown.
 */
#include "cards/common/BidGridPopup.h"

#include "core/screen/Buttons.h"
#include "engine/render/Pictures.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor bidPopupAssetList{.plistList = {"BidSelectPopup/BidSelectPopup.plist"}};

constexpr const char* kDescription = "The lowest call is 1 and highest is 8.Every player must call atleast one.";
constexpr Colour kYellow{255, 255, 0};
constexpr TextStyle kBidNumber{.size = 60, .shadow = {kNightViolet.withAlpha(170), {0, -3}}};
constexpr Vec2 kMarkerRise{0, 90};
constexpr Vec2 kMarkerLabelRise{0, 7};
/// The height of the button that the ring's picture was drawn around.
constexpr float kRingButtonHeight = 91;

void setGlowing(ZLayer::ZButton* button, bool glowing) {
    const SpriteFrame frame = pictures().frame(glowing ? "BidSelectPopup/Bid_Glow.png" : "BidSelectPopup/Bid.png");
    // The three frames are the same, so the button looks chosen or not whatever state it is in.
    button->setFrames(frame, frame, frame);
}

}  // namespace

BidGridPopup::BidGridPopup(int popupId, AnalyticsNames names, int safeBid, float bidTime, bool transparent)
    : GamePopup(bidPopupAssetList, popupId), safeBid(safeBid), selectedBid(safeBid), names(names), bidTime(bidTime) {
    init(transparent);
}

void BidGridPopup::AssetsLoaded() {
    logPopupShown(names.popup);
    GamePopup::AssetsLoaded();
    LoadLayout("BidSelectPopup");
    // Placed only after the whole layout is built, because the mark may come before the safe bid's
    // button in it, and the button's position is not known until then. The layout must hold the
    // "safeBid" image, which creates both nodes. For a button at (300, 200) the mark goes to (300,
    // 290) and its label to (300, 297).
    safeBidMarker->setPosition(safeButtonPosition + kMarkerRise);
    safeBidLabel->setPosition(safeBidMarker->getPosition() + kMarkerLabelRise);
}

Node* BidGridPopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) return add(panel(element), element);
    if (element.is("Rect", "Rematch")) return buildCountdown(element);
    if (element.is("Button2", "okBtn")) return add(greenButton("OK", &BidGridPopup::HD_OnBidSelect, 40), element);
    if (element.isLike("Button2", "bid_")) return buildBidButton(element);
    if (element.is("Label", "title")) return add(header("MAKE BID", 55), element);
    if (element.is("Label", "desc"))
        return add(label(kDescription, {.size = 30, .textColour = kYellow, .box = {element.size.width, 0}}), element);
    if (element.is("Image", "safeBid")) return buildSafeBidMark(element);
    if (element.is("Image", "selection")) return add(sprite(element), element);
    return nullptr;
}

Node* BidGridPopup::buildBidButton(const ZLayer::LayoutData& element) {
    const int bid = getIndexFromLayoutNameString(element.name);
    // The number is captured by value, so each button reports its own bid though all share one
    // handler.
    auto* button = ZLayer::ZButton::createSpriteZButton(
        "BidSelectPopup", "Bid", [this, bid](ZLayer::ZButton* tapped) { ButtonClickedCallBack(tapped, bid); });
    button->setTitle(label(std::to_string(bid), kBidNumber));
    // Matches what the constructor put in `selectedBid`, so that the glow and the choice agree
    // when the popup opens.
    if (bid == safeBid) {
        setGlowing(button, true);
        selectedButton = button;
        safeButtonPosition = element.position;
    }
    return add(zooming(button), element);
}

Node* BidGridPopup::buildCountdown(const ZLayer::LayoutData& element) {
    auto* ring = add(countdownRing("Common/Rematch.png"), element);
    // Only the height is stretched: an element 182 high gives a vertical scale of 182 / 91 = 2,
    // and the width stays as drawn.
    ring->setScale(1, element.size.height / kRingButtonHeight);
    // The ring is the clock itself: onTimeUp follows its run in one sequence, so the time shown
    // and the time allowed cannot drift apart.
    ring->runAction(sequence(ring->progressTo(bidTime, 0), call([this] { onTimeUp(); })));
    return ring;
}

Node* BidGridPopup::buildSafeBidMark(const ZLayer::LayoutData& element) {
    safeBidMarker = add(sprite(element), element);
    return safeBidLabel = add(label("Safe Bid", {.size = 30})->setBold(true), element.position);
}

void BidGridPopup::ButtonClickedCallBack(ZLayer::ZButton* button, int bid) {
    logPopupClick(names.popup, names.clickParameter);
    // The old button is dimmed before the new one is lit. In the other order, a second tap on the
    // chosen button would leave it dark. There is no old button if none in the layout carried the
    // safe bid.
    if (selectedButton) setGlowing(selectedButton, false);
    setGlowing(button, true);
    selectedButton = button;
    selectedBid = bid;
}

}  // namespace Tarlow
