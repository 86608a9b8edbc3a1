#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

class AccountLink;

/// The player's switches, the ways to help and to the game's pages, and the account. A switch is on while its button
/// is bright, and acts at once.
class SettingsPopup : public GamePopup {
public:
    SettingsPopup();

    /// Needs no settings popup to be open.
    static void openSupportFromRateUs();

private:
    using Handler = void (SettingsPopup::*)(ZLayer::ZButton*);

    void AssetsLoaded() override;
    void onDismissPopup(int popupId, std::string data) override;

    // SettingsPopup_Layout.cpp
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addLabel(const ZLayer::LayoutData& element);
    Node* addSwitch(const ZLayer::LayoutData& element);
    Node* addButton(const ZLayer::LayoutData& element);
    Node* addLanguageButton(const ZLayer::LayoutData& element, const std::string& language, int fontSize);
    Node* addLogoutButton(const ZLayer::LayoutData& element);
    Node* addGoogleButton(const ZLayer::LayoutData& element);

    /// The handler behind the lobby's gate: without a connection it waits for one, while this popup stays open.
    ZLayer::ZButton::Callback gated(Handler onClick);
    static bool playerSetting(const char* key);
    static void flipPlayerSetting(const char* key, const std::function<void()>& onAnswer = nullptr);

    void HD_onCloseBtnClick(ZLayer::ZButton*);
    void HD_onBgmBtnClick(ZLayer::ZButton* bgmButton);
    void HD_onSfxBtnClick(ZLayer::ZButton* sfxButton);
    void HD_onNotificationBtnClick(ZLayer::ZButton* notificationButton);
    void HD_onChatMuteBtnClick(ZLayer::ZButton* chatMuteButton);
    void HD_onTutorialBtnClick(ZLayer::ZButton*);
    void HD_onAcceptBtnClick(ZLayer::ZButton*);

    void HD_onSupportBtnClick(ZLayer::ZButton*);
    void HD_onFAQBtnClick(ZLayer::ZButton*);
    void HD_onTOCBtnClick(ZLayer::ZButton*);
    void HD_onPrivacyBtnClick(ZLayer::ZButton*);
    void HD_onMoreGamesBtnClick(ZLayer::ZButton*);
    void HD_onFacebookLikeBtnClick(ZLayer::ZButton*);
    void HD_onInstaLikeBtnClick(ZLayer::ZButton*);
    void HD_onTwitterLikeBtnClick(ZLayer::ZButton*);
    void HD_onShareBtnClick(ZLayer::ZButton*);
    void HD_onRateUsBtnClick(ZLayer::ZButton*);

    void HD_onGoogleBtnClick(ZLayer::ZButton*);
    void HD_onLogoutBtnClick(ZLayer::ZButton*);
    void HD_onDeleteBtnClick(ZLayer::ZButton*);

    AccountLink* googleLink;
};

}  // namespace Tarlow
