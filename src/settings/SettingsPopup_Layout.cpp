/*
 * Builds the settings popup from its layout. CreateCustomLayoutObject takes one layout element at
 * a time, sorts it by type and passes it to a helper, which then picks the caption, starting state
 * and click handler by element name. The sound, notification and chat switches take their first
 * brightness from the game's flags or the player's settings. Handlers wrapped in gated wait for a
 * connection, the others run at once. An element that no branch knows gives null, so a new name in
 * the layout needs a branch or a caption entry here.
 */
#include "core/native/Native.h"
#include "core/screen/Texts.h"
#include "framework/AppHooks.h"
#include "settings/SettingsPopup.h"

namespace Tarlow {
namespace {

using ZLayer::LayoutData;
using ZLayer::ZButton;

constexpr TextStyle kSwitchCaption{.size = 25};
constexpr TextStyle kIconCaption{.size = 22};
constexpr TextStyle kSmallPrint{.size = 18};
// Carries no box of its own. addLabel adds one from the element's size through within, so the same
// style serves rows of different widths.
constexpr TextStyle rowText(int size) { return {.size = size, .align = HAlign::Left, .shrinks = true}; }

// Searched by element name in addLabel, where the first match wins, so a name should appear only
// once. Labels whose text is put together at run time, such as the version and the player ID, have
// their own branches there.
constexpr struct {
    const char* element;
    const char* text;
    TextStyle style;
} kCaptions[] = {
    {"music", "Music", kSwitchCaption},
    {"sound", "Sound", kSwitchCaption},
    {"vibrate", "Vibrations", kSwitchCaption},
    {"notification", "Notification", kSwitchCaption},
    {"tutorial", "Tutorial", kSwitchCaption},
    {"chatMute", "Chat Mute", kSwitchCaption},
    {"chat", "Custom Chat", rowText(35)},
    {"support", "Support", rowText(35)},
    {"faq", "FAQ", rowText(35)},
    {"terms", "Terms of Service & Privacy Policy", rowText(22)},
    {"policy", "Privacy Policy", rowText(35)},
    {"accountDeletion", "Request Account Deletion", rowText(28)},
    {"privacyOptions", "Privacy Options", rowText(28)},
    {"facebook", "Facebook", kIconCaption},
    {"insta", "Instagram", kIconCaption},
    {"twitter", "Twitter", kIconCaption},
    {"moregames", "More Games", kIconCaption},
    {"rateus", "Rate Us", kIconCaption},
    {"share", "Share", kIconCaption},
    {"saveProgress", "Save Progress", kSmallPrint},
    {"changeDevice", "Change Device", kSmallPrint},
};

constexpr int kFooterTextSize = 30;
constexpr int kRowButtonTextSize = 25;
constexpr Colour kLanguageColour{96, 52, 13};
constexpr Vec2 kLanguageFromCentre{0, 4};
constexpr float kLogoutRiseForConsent = 25;
constexpr int kLinkedOpacity = 100;

// Covers the caption and the button of one row together, so that neither is left alone when the
// row is dropped. Renaming either one in the layout means changing it here too.
bool isAboutConsent(const LayoutData& element) {
    return element.name == "privacyOptions" || element.name == "btn_privacy";
}

}  // namespace

// The consent test comes before the dispatch on type because it has to stop a Label and a Button2
// alike. Outside a GDPR country both give null.
Node* SettingsPopup::CreateCustomLayoutObject(LayoutData element) {
    if (isAboutConsent(element) && !native().isGDPRCountry()) return nullptr;
    if (element.is("Rect", "bg")) return add(panel(element), element);
    if (element.type == "Label") return addLabel(element);
    if (element.type == "Button") return addSwitch(element);
    if (element.type == "Button2") return addButton(element);
    return nullptr;
}

Node* SettingsPopup::addLabel(const LayoutData& element) {
    if (element.name == "header") return add(header("SETTINGS", 55), element);
    if (element.name == "version")
        return add(label(filledText("Version %s", {native().getVersionCode()}), {.size = kFooterTextSize}), element);
    // The length of an id is not fixed here, so this text gets the element's box and a style that
    // shrinks, which the version text above does without.
    if (element.name == "playerID") {
        const std::string id = playerText(PlayerDetailVO::kPlayerId);
        return add(label(filledText("Player ID - %s", {id}), rowText(kFooterTextSize).within(element.size)), element);
    }
    for (const auto& [name, text, style] : kCaptions) {
        if (element.name == name) return add(label(text, style.within(element.size)), element);
    }
    return nullptr;
}

Node* SettingsPopup::addSwitch(const LayoutData& element) {
    // The on argument sets only the brightness. A dim switch can still be clicked, which is how it
    // gets turned on again.
    const auto toggle = [&](ZButton::Callback onClick, bool on) {
        ZButton* button = add(zooming(stateButton(element, std::move(onClick))), element);
        button->setBright(on);
        return button;
    };

    const std::string& name = element.name;
    if (name == "btn_bgm") return toggle(handler(&SettingsPopup::HD_onBgmBtnClick), game().bgmEnabled);
    if (name == "btn_sfx") return toggle(handler(&SettingsPopup::HD_onSfxBtnClick), game().sfxEnabled);
    if (name == "btn_notification")
        return toggle(gated(&SettingsPopup::HD_onNotificationBtnClick), playerSetting(PlayerDetailVO::kNotification));
    // The stored value is negated: with kChatMute true the button starts dim, with it false it
    // starts bright.
    if (name == "btn_chatMute")
        return toggle(gated(&SettingsPopup::HD_onChatMuteBtnClick), !playerSetting(PlayerDetailVO::kChatMute));
    if (name == "btn_tutorial") return toggle(gated(&SettingsPopup::HD_onTutorialBtnClick), true);
    // The callback is null, so the button has to stay disabled for as long as it has no handler.
    if (name == "btn_vibrate") {
        ZButton* vibrateButton = toggle(nullptr, false);
        vibrateButton->setEnabled(false);
        return vibrateButton;
    }
    return nullptr;
}

Node* SettingsPopup::addButton(const LayoutData& element) {
    // The handler parameter is auto because two kinds arrive: plain member pointers, and the ready
    // callbacks that gated returns.
    const auto inRow = [&](const char* caption, auto onClick) {
        return add(yellowButton(caption, onClick, kRowButtonTextSize), element);
    };
    const auto icon = [&](auto onClick) { return add(spriteButton(element, onClick), element); };

    const std::string& name = element.name;
    if (name == "btn_close") return zooming(icon(&SettingsPopup::HD_onCloseBtnClick));
    if (name == "btn_english") return addLanguageButton(element, "English", 23);
    if (name == "btn_hindi") return addLanguageButton(element, "Hindi", 28);

    if (name == "btn_support") return inRow("Contact", gated(&SettingsPopup::HD_onSupportBtnClick));
    if (name == "btn_faq") return inRow("View", &SettingsPopup::HD_onFAQBtnClick);
    if (name == "btn_terms") return inRow("View", &SettingsPopup::HD_onTOCBtnClick);
    // Despite its name this is the account deletion button, as its caption and handler show. Go by
    // those when moving or renaming it.
    if (name == "btn_policy") return inRow("Delete", gated(&SettingsPopup::HD_onDeleteBtnClick));
    if (name == "btn_privacy") return inRow("View", gated(&SettingsPopup::HD_onPrivacyBtnClick));

    if (name == "btn_facebook") return icon(&SettingsPopup::HD_onFacebookLikeBtnClick);
    if (name == "btn_insta") return icon(&SettingsPopup::HD_onInstaLikeBtnClick);
    if (name == "btn_twitter") return icon(&SettingsPopup::HD_onTwitterLikeBtnClick);
    if (name == "btn_share") return icon(&SettingsPopup::HD_onShareBtnClick);
    if (name == "btn_rateus") return icon(gated(&SettingsPopup::HD_onRateUsBtnClick));
    if (name == "btn_more_games") return icon(gated(&SettingsPopup::HD_onMoreGamesBtnClick));

    if (name == "loginGoogle") return addGoogleButton(element);
    if (name == "btn_logout") return addLogoutButton(element);
    return nullptr;
}

Node* SettingsPopup::addLanguageButton(const LayoutData& element, const std::string& language, int fontSize) {
    // The language in use is lit and ticked.
    LayoutData face = element;
    // Two yes-or-no answers are compared, so exactly one of the two buttons is lit. With Hindi in
    // use, the Hindi button gives true == true and the English one false == true. With any other
    // language id the English button gives false == false and is lit.
    if ((language == "Hindi") == (ZLayer::app::languageId() == ZLayer::app::kHindiLanguage))
        face.name = "btn_language_chosen";
    ZButton* button = spriteButton(face, &SettingsPopup::HD_onAcceptBtnClick);
    button->setTitle(label(language, {.size = fontSize, .textColour = kLanguageColour, .box = element.size}));
    button->getTitle()->setPosition(button->getContentSize().centre() + kLanguageFromCentre);
    // Added with the original element and not with face, whose changed name serves only to pick
    // the picture.
    return add(button, element);
}

Node* SettingsPopup::addLogoutButton(const LayoutData& element) {
    ZButton* button = add(redButton("Logout", gated(&SettingsPopup::HD_onLogoutBtnClick), 30), element);
    // Makes room in the countries where the consent row is shown. The height is worked out from
    // the layout and not from the button, so an element at y 100 ends up at 125.
    if (native().isGDPRCountry()) button->setPositionY(element.position.y + kLogoutRiseForConsent);
    return button;
}

Node* SettingsPopup::addGoogleButton(const LayoutData& element) {
    ZButton* button = zooming(spriteButton(element, gated(&SettingsPopup::HD_onGoogleBtnClick)));
    button->setContentSize(element.size);
    // An account that is already linked keeps its button in view, but faded and without clicks, so
    // linking cannot be started twice from here.
    if (game().isLoginGoogle()) {
        button->setEnabled(false);
        button->setOpacity(kLinkedOpacity);
    }
    return add(button, element);
}

}  // namespace Tarlow
