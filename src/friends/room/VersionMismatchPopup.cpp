/*
 * Tells the player whose game is out of date and, where it fits, offers the way to the app store.
 * Two flags fixed in the constructor steer everything: one picks the wording, the other picks the
 * buttons and what the green one does. Once the assets are there, the layout is loaded and builds
 * the parts one element at a time. The popup then ends through one of two handlers, of which only
 * the exit handler answers a stored challenge.
 */
#include "friends/room/VersionMismatchPopup.h"

#include "core/native/Native.h"
#include "core/screen/Dealer.h"
#include "core/screen/Texts.h"
#include "friends/Challenges.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor VersionMismatchPopupWidgetAssetList{.plistList = {"FTUE/FTUE_UI.plist"}};

constexpr const char* kAnalyticsName = "VersionMismatchPopup";
constexpr int kButtonFontSize = 40;
// Applied only when the green button stands alone: with a layout x of 700 it moves to 510.
constexpr Vec2 kLoneButtonShift{-190, 0};
constexpr TextStyle kMessage{.size = 37, .shrinks = true};
constexpr TextStyle kCallout{.size = 24, .textColour = kBlack, .shrinks = true};

constexpr const char* kOwnIsOlder =
    "you are using an older version of the game. In order to accept the challenge you need to update to a new version!";
constexpr const char* kFriendsIsOlder =
    "Your friend is using an older version of the game. In order to play with you they need to update to a new "
    "version!";

}  // namespace

// The scene is read once, here, so the caption, the second button and the click handler agree for
// as long as the popup lives. An older version at a table still gets the "older" text, but with a
// lone "Okay".
VersionMismatchPopup::VersionMismatchPopup(bool isOlderVersion)
    : GamePopup(VersionMismatchPopupWidgetAssetList, POPUP_ID_NONE),
      isOlderVersion(isOlderVersion),
      offersUpdate(isOlderVersion && scenes().currentSceneId != SCENE_ID_GAMEPLAY) {
    game().logEvent("mode_status", isOlderVersion ? "version_mismatch_older" : "version_mismatch_newer", "mode_status");
    init(false);
}

void VersionMismatchPopup::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("VersionMismatch");
    // The back key takes the exit path even when no "Decline" button was built, so it declines a
    // stored challenge too.
    listenForBackKey(this, [this] { HD_onExitBtnClick(nullptr); });
}

Node* VersionMismatchPopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) return add(panel(element), element);
    if (element.is("Rect", "dealer")) {
        addChild(Dealer::inLobby(element));
        return nullptr;
    }
    if (element.is("Label", "titleLabel")) return add(header("Version Mismatch", 55), element);
    if (element.is("Label", "msgText"))
        return add(label(isOlderVersion ? kOwnIsOlder : kFriendsIsOlder, kMessage.within(element.size)), element);
    if (element.is("Label", "calloutMsg")) return addCalloutText(element);
    if (element.is("Button2", "btn_yes")) return addYesButton(element);
    // Without an update to offer, btn_no falls through to the null return and is not built.
    if (element.is("Button2", "btn_no") && offersUpdate)
        return add(redButton("Decline", &VersionMismatchPopup::HD_onExitBtnClick, kButtonFontSize), element);
    return nullptr;
}

Node* VersionMismatchPopup::addCalloutText(const ZLayer::LayoutData& element) {
    // The installed game's own version code fills the %s in both texts, whichever side is behind.
    const char* key = isOlderVersion ? "you are using v%s , upgrade to latest version."
                                     : "you are using v%s , your friends need to upgrade.";
    return add(label(filledText(key, {native().getVersionCode()}), kCallout.within(element.size)), element);
}

Node* VersionMismatchPopup::addYesButton(const ZLayer::LayoutData& element) {
    const char* caption = offersUpdate ? "Update" : "Okay";
    Node* button = add(greenButton(caption, &VersionMismatchPopup::HD_onResumeBtnClick, kButtonFontSize), element);
    if (!offersUpdate) button->setPosition(element.position + kLoneButtonShift);
    return button;
}

// The stored challengeId is left as it is on this path; only the exit path declines and clears it.
void VersionMismatchPopup::HD_onResumeBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    if (offersUpdate) native().openAppStore("");
    popups().dismissPopup(this);
}

void VersionMismatchPopup::HD_onExitBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    // The id is emptied once the decline has been sent, so a later pass finds nothing to answer.
    // With no id stored, the popup just closes.
    if (const std::string challengeId = game().getStringForKey("challengeId"); !challengeId.empty()) {
        answerChallenge(challengeId, CHALLENGE_FLAG_DECLINE);
        game().setStringForKey("challengeId", "");
    }
    popups().dismissPopup(this);
}

}  // namespace Tarlow
