/*
 * Lets the player choose how to log in, or logs in at once if an earlier screen left a record that
 * says how. Once the assets are loaded, the record is tried first; without a usable one the layout
 * is built and the terms popup opens over it. The login buttons start disabled, and
 * `onDismissPopup` enables them when that popup closes. From then on each of them goes through
 * `checkInternet` with its mode, as a forced login does.
 */
#include "lobby/LoginScreen.h"

#include "cards/lobby/OfflineLobby.h"
#include "core/screen/Ads.h"
#include "core/screen/Dealer.h"
#include "engine/io/KeyValueStore.h"
#include "engine/window/Display.h"
#include "framework/ZSerialisationUtil.h"
#include "lobby/ConnectSteps.h"
#include "settings/GDPRPopup.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor loginSceneAssetList{.plistList = {"LoginScreen/LoginScreen.plist"}};

constexpr const char* kForcedLoginKey = "forceLogin";
/// The first that a record names decides.
constexpr std::pair<const char*, ZServer::Mode> kForcedKinds[] = {
    {"facebook", MODE_FACEBOOK}, {"google", MODE_GOOGLE}, {"apple", MODE_APPLE}, {"guest", MODE_GUEST}};

constexpr TextStyle kButtonCaption{.size = 45, .outline = {kNightViolet.withAlpha(110), 3}};
/// Clear of the button's badge and its lip.
constexpr Vec2 kCaptionShift{40, 6};
// The two reward labels are aligned towards each other, so that they read as one sentence.
constexpr TextStyle kRewardLead{.size = 35, .align = HAlign::Right};
constexpr TextStyle kRewardRest{.size = 35, .align = HAlign::Left};
constexpr TextStyle kThought{.size = 30, .lineSpacing = -10};
constexpr TextStyle kDisclaimer{.size = 25, .lineSpacing = -5};
constexpr const char* kDisclaimerText =
    "* By continuing I agree that Vennor Technologies Pvt. Ltd.\n may store my data in accordance with Privacy Policy.";
/// Over the dimming of the profile editor, which a new guest continues from, and under the busy overlay.
constexpr int kDisclaimerOverEditor = 100;

// The text is translated first and the number put in afterwards, so each translation has to keep
// its "%d". A reward of 500 gives "500 & Save Progress" in English.
std::string rewardText() {
    std::string text = game().getLanguageString("%d & Save Progress");
    const int reward = game().loginRewardsVO->getIntValueFor(LoginRewardsVO::kFacebookReward);
    GameController::getReplaceString(text, "%d", std::to_string(reward));
    return text;
}

}  // namespace

LoginScreen::LoginScreen() : GameScene(loginSceneAssetList, SCENE_ID_LOGIN) {
    popups().removeAllPopups();
    game().stopSounds();
    hideBanner(ZNative::AD_TYPE_MENU_BANNER);
}

void LoginScreen::AssetsLoaded() {
    GameScene::AssetsLoaded();
    const std::string language = display().language();
    // Written each time the screen loads, so the device's language replaces the stored choice: 1
    // for Hindi, 0 for every other.
    game().setIntegerForKey("curLangId", language == "hi" || language == "HI" ? 1 : 0);
    if (!startForcedLogin()) offerChoice();
    logFirstTime("first_login_loaded", "login_loaded");
}

bool LoginScreen::startForcedLogin() {
    const ValueMap record = ZLayer::ZSerialisationUtil::getValueMapFromString(game().getStringForKey(kForcedLoginKey));
    // Removed before it is acted on, so a record forces one attempt at most and a failed login
    // cannot repeat itself at the next visit.
    keyValueStore().remove(kForcedLoginKey);
    for (const auto& [kind, mode] : kForcedKinds) {
        if (!record.has(kind)) continue;
        // No host of ours offers Apple's sign-in.
        forced = mode != MODE_APPLE;
        if (forced) checkInternet(mode);
        // Only the first kind found counts. A record with both "apple" and "guest" stops at
        // "apple", forces nothing and leads to the ordinary choice.
        break;
    }
    return forced;
}

void LoginScreen::offerChoice() {
    forced = false;
    // The layout comes before the popup because closing the popup enables the buttons that the
    // layout creates.
    LoadLayout("LoginScreen");
    // A late answer to the scene before may have opened one, which would hear of the acceptance in this screen's place.
    while (ZLayer::ZPopup* stray = popups().getTopPopup()) popups().discard(stray);
    openPopup<GDPRPopup>();
}

Node* LoginScreen::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.type == "Label") return addLabel(element);
    if (element.is("Button2", "loginGoogle"))
        return googleButton =
                   addLoginButton(element, "Login with Google", handler(&LoginScreen::HD_OnGoogleLoginClicked));
    if (element.is("Button2", "btnGuest"))
        return guestButton = addLoginButton(element, "Play as Guest", handler(&LoginScreen::HD_OnGuestClicked));
    if (element.is("Button2", "offline"))
        return offlineButton = add(hidden(greyButton("Play Offline", &LoginScreen::HD_OnOfflineClicked, 35)), element);
    // The logo rises by a quarter of the extra height and the disclaimer sinks by as much: with
    // 200 to spare, 50 each.
    if (element.is("Rect", "logo"))
        add(scaled(sprite("Common/logo.png"), 0.5f), element.position + Vec2{0, extraHeight() / 4});
    if (element.is("Rect", "dealer")) addDealer(element);
    return nullptr;
}

ZLayer::ZButton* LoginScreen::addLoginButton(const ZLayer::LayoutData& element, const std::string& caption,
                                             ZLayer::ZButton::Callback onClick) {
    ZLayer::ZButton* button = add(zooming(spriteButton(element, std::move(onClick))), element);
    button->setTitle(label(caption, kButtonCaption));
    // The shift is added to the place that `setTitle` gave the caption, so it has to come after
    // that call.
    button->getTitle()->setPosition(button->getTitle()->getPosition() + kCaptionShift);
    button->setEnabled(false);  // Until the terms are accepted.
    return button;
}

Node* LoginScreen::addLabel(const ZLayer::LayoutData& element) {
    const std::string& name = element.name;
    if (name == "welcome") return add(header("Welcome Friends,", 45), element);
    if (name == "thought") return add(label("Please login using Google\nto get rewards", kThought), element);
    if (name == "saveGet") return add(label("Get", kRewardLead.within(element.size)), element);
    if (name == "saveProgress") return add(label(rewardText(), kRewardRest.within(element.size)), element);
    if (name == "disclaimer")
        return disclaimer = add(label(kDisclaimerText, kDisclaimer), element.position - Vec2{0, extraHeight() / 4});
    return nullptr;
}

void LoginScreen::addDealer(const ZLayer::LayoutData& element) {
    const float height = element.size.height;
    // On a taller screen the dealer grows and sinks: an element 1000 high with 200 extra gives a
    // scale of about 1.11 and a drop of 110. The extra height must stay below twice the element's,
    // or the divisor reaches zero.
    add(scaled(make<Dealer>(Dealer::Pose::Standing), height / (height - extraHeight() / 2)),
        element.position + Vec2{60, -60 - extraHeight() / 4});
}

void LoginScreen::liftDisclaimer(bool lifted) {
    // During a forced login the layout is not loaded, so there may be no disclaimer to lift.
    if (disclaimer) disclaimer->setZOrder(lifted ? kDisclaimerOverEditor : 0);
}

void LoginScreen::HD_OnGoogleLoginClicked(ZLayer::ZButton*) { checkInternet(MODE_GOOGLE); }

void LoginScreen::HD_OnGuestClicked(ZLayer::ZButton*) { checkInternet(MODE_GUEST); }

void LoginScreen::HD_OnOfflineClicked(ZLayer::ZButton*) {
    // Playing offline needs no connection, so this goes straight to the lobby without
    // `checkInternet`.
    showLoader(true);
    logOfflineButton("offlinePlayBtnCounter", "play_offline");
    goTo<OfflineLobby>();
}

// Popups report here by id when they close. The profile editor's closing continues a login, the
// terms popup's enables the buttons, and others are ignored.
void LoginScreen::onDismissPopup(int popupId, std::string) {
    if (popupId == POPUP_ID_PROFILE_EDIT) return onProfileEdited();
    if (popupId != POPUP_ID_GDPR) return;
    // The offline button is not in this list because it is never disabled here.
    for (ZLayer::ZButton* button : {guestButton, googleButton}) {
        if (button) button->setEnabled(true);
    }
}

}  // namespace Tarlow
