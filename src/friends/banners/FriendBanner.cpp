/*
 * Moves a banner in from beyond the right edge, fills it from its layout and takes it away again.
 * The constructor fixes tag, layout, size and display time from the kind, and slideIn adds the
 * banner to the current scene. Once the assets are loaded, the layout is built and the display
 * time starts. The timer, the close button and subclasses all end in slideOut, which relies on the
 * distance that slideIn stored.
 */
#include "friends/banners/FriendBanner.h"

#include "framework/ZProfilePic.h"
#include "lobby/MainLobby.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor friendBannerAssetList;

constexpr float kSlideTime = 0.33f;
constexpr float kUpperRowDrop = 260;
constexpr float kLowerRowDrop = 325;
/// Between a banner and the edge of the screen that no cut-out covers, so that its close button is not at the rim.
constexpr float kEdgeGap = 30;

constexpr TextStyle kName{.size = 40, .align = HAlign::Left, .shrinks = true};
constexpr TextStyle kLevel{.size = 35, .textColour = {134, 75, 27}};

// Called for the close button only, so a banner that times out logs no dismissal. The main lobby
// does its own logging, and scenes not listed log nothing.
void logDismissal() {
    const auto log = [](const char* value) { game().logEvent("notification_cancel", value, "notification_cancel"); };
    switch (scenes().currentSceneId) {
        case SCENE_ID_MAIN_LOBBY: return MainLobby::logEventsForNotification();
        case SCENE_ID_GAMEPLAY:
        case SCENE_ID_OFFLINE_GAMEPLAY: return log("notification_dismiss_gameplay");
        case SCENE_ID_PWF_MATCH_MAKING: return log("notification_dismiss_pwf_matchmaking");
        case SCENE_ID_ONLINE_LOBBY: return log("notification_dismiss_online_lobby");
        default: return;
    }
}

}  // namespace

FriendBanner::FriendBanner(const Kind& kind, ValueMap profile)
    : GameWidget(friendBannerAssetList, kind.size), profile(std::move(profile)), kind(kind) {
    setTag(kind.tag);
}

void FriendBanner::slideIn(BannerRow row, int zOrder) {
    const float drop = row == BannerRow::Upper ? kUpperRowDrop : kLowerRowDrop;
    // The banner is placed by its centre, so half a width past the edge hides it exactly.
    const Vec2 offScreen{visibleSize().width + kind.size.width / 2, visibleSize().height - drop};
    const float safeRight =
        GetScreenCoordinateForAnchor(0, 0, ZLayer::LAYOUT_ANCHOR_TOP_RIGHT, game().GetDeviceOrientation()).x;
    // With a visible width of 1920, a safe right edge at 1860 and a banner 900 wide, this is 60 +
    // 30 + 900 = 990. The centre goes from 2370 to 1380, which puts the right edge at 1830, 30
    // inside the safe edge.
    slideDistance = visibleSize().width - safeRight + kEdgeGap + kind.size.width;
    addTo(scenes().getCurrentScene(), this, offScreen, zOrder);
    runAction(moveBy(kSlideTime, {-slideDistance, 0}));
    if (auto* lobby = currentSceneAs<MainLobby>()) lobby->checkForNotificationsVisiblity();
}

void FriendBanner::slideOut() {
    // Ends a slide-in that is still running, so that the two movements do not work against each
    // other. The full distance from a halfway point still ends off screen.
    stopAllActions();
    runAction(sequence(moveBy(kSlideTime, {slideDistance, 0}), removeSelf()));
}

void FriendBanner::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout(kind.layout);
    runAfter(kind.displayTime, [this] { slideOut(); });
}

Node* FriendBanner::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) return add(panel(element, false), element);
    if (element.is("Rect", "online") && profile["isOnline"].asBool()) return add(sprite(element), element);
    if (element.is("Profile", "profileMask")) return addPicture(element);
    if (element.is("Label", "playerName"))
        return add(playersWords(profile["name"].asString(), kName.within(element.size)), element);
    if (element.is("Label", "level")) return add(label(profile["level"].asString(), kLevel), element);
    if (element.is("Button2", "btn_close")) return addCloseButton(element);
    return nullptr;
}

Node* FriendBanner::addPicture(const ZLayer::LayoutData& element) {
    return add(make<ZLayer::ZProfilePic>(profile["image"].asInt(), profile["inventorySelectedFrame"].asInt(),
                                         element.size, profile["facebookId"].asString()),
               element);
}

Node* FriendBanner::addCloseButton(const ZLayer::LayoutData& element) {
    Node* button = add(zooming(spriteButton(element, &FriendBanner::HD_onCancelBtnClick)), element);
    // One factor fits the button to the layout's width: 60 wanted from an image 80 wide gives
    // 0.75.
    return scaled(button, element.size.width / button->getContentSize().width);
}

void FriendBanner::HD_onCancelBtnClick(ZLayer::ZButton*) {
    logDismissal();
    slideOut();
}

}  // namespace Tarlow
