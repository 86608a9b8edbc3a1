/*
 * Handles the taps in the settings popup: switches, links, sharing, account linking, sign-out and
 * account deletion. Player settings are changed in the local profile first and then sent to the
 * service, so the buttons can be redrawn at once from the profile. Most other handlers log the tap
 * and pass the work to another popup, the native layer or the server. gated wraps a handler so
 * that it runs only once the lobby gate lets it through.
 */
#include "settings/SettingsPopup.h"

#include "core/Settings.h"
#include "core/native/Native.h"
#include "core/screen/SoundSwitches.h"
#include "engine/window/Display.h"
#include "framework/ZSerialisationUtil.h"
#include "lobby/AccountLink.h"
#include "lobby/LobbyGate.h"
#include "server/ServerManager.h"
#include "settings/RateUsPopup.h"
#include "settings/SupportPopup.h"
#include "settings/account/PlayerDelete.h"
#include "settings/account/SignOut.h"
#include "settings/moregames/MoreGames.h"
#include "tutorial/NewFTUEGamePlay.h"

namespace Tarlow {
namespace {

using ZLayer::ZButton;

const ZLayer::AssetDescriptor SettingsPopupAssetList{.plistList = {"SettingsPopup/SettingsPopup.plist"}};

constexpr const char* kAnalyticsName = "SettingsPopup";
// Reminder ids run from 1 up to and including this one.
constexpr int kLastReminderId = 6;
constexpr const char* kInvitation =
    "Are you a fan of Classic Card games? Tarlow is the ultimate app for you!\nAndroid Link: ";

// Every outcome other than Linked is logged as a failed login.
void logLinkOutcome(AccountLink::Outcome outcome) {
    const char* event = outcome == AccountLink::Outcome::Linked ? "login" : "login_fail";
    game().logEvent(event, "google", event);
}

/// "facebook_google" for a player who has both.
std::string loginKinds() {
    std::string kinds;
    for (const auto& [isStored, kind] : {std::pair{game().isLoginFacebook(), "facebook"},
                                         {game().isLoginGoogle(), "google"},
                                         {game().isLoginApple(), "apple"}}) {
        // The separator comes only before a second or third kind, so Google and Apple together
        // give "google_apple".
        if (isStored) kinds += (kinds.empty() ? "" : "_") + std::string(kind);
    }
    // Guest is named only when no other kind is stored; with none at all the text stays empty.
    return kinds.empty() && game().isLoginGuest() ? "guest" : kinds;
}

void cancelAllReminders() {
    for (int id = 1; id <= kLastReminderId; ++id) {
        if (native().isLocalNotificationSchedule(id)) native().unscheduleLocalNotification(id);
    }
}

}  // namespace

// The link helper is added as a child of the popup before init runs, and reports its outcome to
// logLinkOutcome.
SettingsPopup::SettingsPopup()
    : GamePopup(SettingsPopupAssetList, POPUP_ID_SETTINGS),
      googleLink(add(make<AccountLink>(MODE_GOOGLE, logLinkOutcome), Vec2{})) {
    init(false);
}

// Static, so that RateUsPopup can open the form without a settings popup at hand.
void SettingsPopup::openSupportFromRateUs() { openPopup<SupportPopup>(false); }

void SettingsPopup::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("SettingsPopup");
    listenForBackKey(this, [this] { popups().dismissPopup(this); });
}

// The account link gets word of every dismissed popup reported here, and judges by the id and data
// whether it matters.
void SettingsPopup::onDismissPopup(int popupId, std::string data) { googleLink->onDismissPopup(popupId, data); }

ZButton::Callback SettingsPopup::gated(Handler onClick) {
    return [this, onClick](ZButton* button) {
        // The retry goes through gated again, so the gate is asked anew each time and the handler
        // still runs only when it passes. ifAlive keeps a late retry from reaching a popup that is
        // gone.
        const auto retry = [this, onClick, button](ZButton*) { gated(onClick)(button); };
        if (passesLobbyGate(ifAlive(this, retry))) (this->*onClick)(button);
    };
}

bool SettingsPopup::playerSetting(const char* key) {
    return game().playerVO->getBoolValueFrom(PlayerDetailVO::kSettings, key);
}

/// The setting changes here whatever the service answers.
void SettingsPopup::flipPlayerSetting(const char* key, const std::function<void()>& onAnswer) {
    const bool value = !playerSetting(key);
    // Written before the request, so that a handler reading the setting right after the flip sees
    // the new value.
    game().playerVO->setValueFor(PlayerDetailVO::kSettings, key, value);
    server().updateSettings(key, value, [onAnswer](ErrorCode, const std::string&) {
        if (onAnswer) onAnswer();
    });
}

void SettingsPopup::HD_onCloseBtnClick(ZButton*) {
    logPopupClick(kAnalyticsName);
    popups().dismissPopup(this);
}

void SettingsPopup::HD_onBgmBtnClick(ZButton* bgmButton) {
    logPopupClick(kAnalyticsName);
    flipMusicSwitch(bgmButton, "sounds/home_bgm.mp3");
}

void SettingsPopup::HD_onSfxBtnClick(ZButton* sfxButton) {
    logPopupClick(kAnalyticsName);
    flipSoundSwitch(sfxButton);
}

void SettingsPopup::HD_onNotificationBtnClick(ZButton* notificationButton) {
    logPopupClick(kAnalyticsName);
    if (playerSetting(PlayerDetailVO::kNotification)) {
        flipPlayerSetting(PlayerDetailVO::kNotification);
        // Switching off needs no answer from the service: the reminders are held on the device and
        // can be cancelled right away.
        cancelAllReminders();
    } else {
        // A fresh profile schedules the reminders. Asked for at once, it could overtake the change and undo it.
        // The scene waits for the answer, since the player may close this popup first.
        flipPlayerSetting(PlayerDetailVO::kNotification, ifAlive(getParent(), [] { server().getProfile(); }));
    }
    // Reads the value again after the flip, so the button shows the new setting in both branches.
    notificationButton->setBright(playerSetting(PlayerDetailVO::kNotification));
}

void SettingsPopup::HD_onChatMuteBtnClick(ZButton* chatMuteButton) {
    logPopupClick(kAnalyticsName);
    flipPlayerSetting(PlayerDetailVO::kChatMute);
    // The reverse of the notification button: bright means that chat is not muted.
    chatMuteButton->setBright(!playerSetting(PlayerDetailVO::kChatMute));
}

void SettingsPopup::HD_onTutorialBtnClick(ZButton*) {
    logPopupClick(kAnalyticsName);
    NewFTUEGamePlay::start(true);
}

/// The language follows the device; its buttons only count the interest.
void SettingsPopup::HD_onAcceptBtnClick(ZButton*) { logPopupClick(kAnalyticsName); }

void SettingsPopup::HD_onSupportBtnClick(ZButton*) {
    logPopupClick(kAnalyticsName);
    openPopup<SupportPopup>(false);
}

void SettingsPopup::HD_onFAQBtnClick(ZButton*) {
    logPopupClick(kAnalyticsName);
    display().openUrl(settings().links.faq);
}

void SettingsPopup::HD_onTOCBtnClick(ZButton*) {
    logPopupClick(kAnalyticsName);
    display().openUrl(settings().links.privacyPolicy);
}

void SettingsPopup::HD_onPrivacyBtnClick(ZButton*) {
    game().logEvent("settings_button", "consent_button_tapped", "button");
    // Withdrawing consent is left to the native layer; the popup stays open.
    native().revokePrivacyPolicy();
}

void SettingsPopup::HD_onMoreGamesBtnClick(ZButton*) {
    logPopupClick(kAnalyticsName);
    openPopup<MoreGames>();
}

void SettingsPopup::HD_onFacebookLikeBtnClick(ZButton*) {
    logPopupClick(kAnalyticsName);
    // The task is counted on the tap, before the page opens, whether or not the player likes it
    // there.
    server().updateTaskCounter("like_facebook_page");
    display().openUrl(settings().links.facebook);
}

void SettingsPopup::HD_onInstaLikeBtnClick(ZButton*) { display().openUrl(settings().links.instagram); }

void SettingsPopup::HD_onTwitterLikeBtnClick(ZButton*) { display().openUrl(settings().links.twitter); }

void SettingsPopup::HD_onShareBtnClick(ZButton*) {
    logPopupClick(kAnalyticsName);
    // The invitation text ends in "Android Link: ", so the store page has to follow it directly.
    // Title and message travel as one JSON text.
    const ValueMap invitation{{"title", "Play Tarlow!"}, {"msg", kInvitation + settings().links.storePage}};
    native().genricShare(ZLayer::ZSerialisationUtil::getStringFromValueMap(invitation), SHARE_TYPE_TEXT);
}

void SettingsPopup::HD_onRateUsBtnClick(ZButton*) {
    logPopupClick(kAnalyticsName);
    openPopup<RateUsPopup>();
}

void SettingsPopup::HD_onGoogleBtnClick(ZButton*) {
    logPopupClick(kAnalyticsName);
    // Only starts the linking; its result arrives later in logLinkOutcome.
    googleLink->start();
}

void SettingsPopup::HD_onLogoutBtnClick(ZButton*) {
    logPopupClick(kAnalyticsName);
    // Logged before signing out, while the stored logins still tell which kinds the player used.
    game().logEvent("logout", loginKinds(), "logout");
    signOut();
}

void SettingsPopup::HD_onDeleteBtnClick(ZButton*) {
    game().logEvent("delete_account", "delete_account_settings_screen", "delete_account");
    // Deletes nothing yet; the PlayerDelete popup takes over from here.
    openPopup<PlayerDelete>(false);
}

}  // namespace Tarlow
