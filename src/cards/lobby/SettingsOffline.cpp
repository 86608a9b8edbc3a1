/*
 * Builds a popup with music and sound switches and a vibration button that cannot be used.
 * Elements of the loaded layout are made in CreateCustomLayoutObject, where the two switches take
 * their first brightness from the game's bgmEnabled and sfxEnabled. A tap on either logs a click
 * and passes the button to the shared switch helpers, so no copy of the settings is kept here.
 */
#include "cards/lobby/SettingsOffline.h"

#include "core/screen/SoundSwitches.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor SettingsOfflinePopupAssetList{.plistList = {"SettingsPopup/SettingsPopup.plist"}};

constexpr const char* kAnalyticsName = "SettingsOffline";
constexpr TextStyle kCaption{.size = 25};

}  // namespace

SettingsOffline::SettingsOffline() : GamePopup(SettingsOfflinePopupAssetList, POPUP_ID_NONE) { init(false); }

void SettingsOffline::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("SettingsPopup/SettingsOffline");
    // Back takes the same way out as the close button; the handler ignores its button argument, so
    // null will do.
    listenForBackKey(this, [this] { HD_onCloseBtnClick(nullptr); });
}

Node* SettingsOffline::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) return add(panel(element), element);
    if (element.is("Label", "title")) return add(header("SETTINGS", 55), element);
    if (element.is("Label", "music")) return add(label("Music", kCaption), element);
    if (element.is("Label", "sound")) return add(label("Sound", kCaption), element);
    if (element.is("Label", "vibrate")) return add(label("Vibrations", kCaption), element);
    if (element.is("Button2", "btn_close"))
        return add(zooming(spriteButton(element, &SettingsOffline::HD_onCloseBtnClick)), element);
    if (element.is("Button", "btn_bgm"))
        return addSwitch(element, handler(&SettingsOffline::HD_onBgmBtnClick), game().bgmEnabled);
    if (element.is("Button", "btn_sfx"))
        return addSwitch(element, handler(&SettingsOffline::HD_onSfxBtnClick), game().sfxEnabled);
    // Vibration is shown unlit and disabled, with no handler, whatever the stored setting says.
    if (element.is("Button", "btn_vibrate")) {
        ZLayer::ZButton* vibrateButton = addSwitch(element, nullptr, false);
        vibrateButton->setEnabled(false);
        return vibrateButton;
    }
    return nullptr;
}

// The brightness set here is only the starting state; later changes are left to the click handler,
// which receives the button.
ZLayer::ZButton* SettingsOffline::addSwitch(const ZLayer::LayoutData& element, ZLayer::ZButton::Callback onClick,
                                            bool on) {
    ZLayer::ZButton* button = add(zooming(stateButton(element, std::move(onClick))), element);
    button->setBright(on);
    return button;
}

void SettingsOffline::HD_onCloseBtnClick(ZLayer::ZButton*) { popups().dismissPopup(this); }

void SettingsOffline::HD_onBgmBtnClick(ZLayer::ZButton* bgmButton) {
    logPopupClick(kAnalyticsName, "pop_up_click");
    flipMusicSwitch(bgmButton, "sounds/home_bgm.mp3");
}

void SettingsOffline::HD_onSfxBtnClick(ZLayer::ZButton* sfxButton) {
    logPopupClick(kAnalyticsName, "pop_up_click");
    flipSoundSwitch(sfxButton);
}

}  // namespace Tarlow
