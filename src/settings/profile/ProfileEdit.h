#pragma once

#include <array>

#include "core/screen/Screen.h"
#include "core/screen/Tabs.h"
#include "server/ServerTypes.h"
#include "settings/profile/ProfileType.h"

namespace engine {
class EditBox;
}

namespace Tarlow {

class ProfilePanel;

/// Where the player chooses a name, an avatar, a frame and a country, and sees their statistics. Over the login screen
/// it is a new guest's first step: without statistics, and with "Continue" as its only button.
class ProfileEdit : public GamePopup {
public:
    /// Null while no editor is open.
    static ProfileEdit* findOpen();
    /// The name that is saved for what the player typed: cleaned up, or else their player id.
    static std::string acceptedName(const std::string& typed);

    ProfileEdit();

    /// Chooses an avatar or a frame.
    void select(ProfileType type, int id);
    /// Saves first if anything has changed.
    void leaveForInventory();
    void updateLeaderboardStats();

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* buildPlayerPart(const ZLayer::LayoutData& element);
    Node* buildCountryPart(const ZLayer::LayoutData& element);
    Node* buildTabPart(const ZLayer::LayoutData& element);
    Node* addNameField(const ZLayer::LayoutData& element);
    Node* addSaveButton(const ZLayer::LayoutData& element);
    Node* addFlagList(const ZLayer::LayoutData& element);
    void addPanels(const ZLayer::LayoutData& element);
    /// The type of the first tab.
    int panelOffset() const { return isFromLogin ? PROFILE_TYPE_AVATAR : PROFILE_TYPE_INFO; }
    void makeSaveBtnEnable();
    void close() { popups().dismissPopup(this); }

    void HD_OnTabSwitch(int tab) { tabs.select(tab); }
    void onDropDownClicked(ZLayer::ZButton*);
    void onFlagClicked(ZLayer::ZButton* row);
    void onCancelClicked(ZLayer::ZButton*);
    void onSaveClicked(ZLayer::ZButton*);
    void onpenInevntoryAfterSaveSuccessfully();

    void onProfileUpdated(ErrorCode code);
    void onProfileFetched(ErrorCode code);

    int selectedAvatar;
    int selectedFrame;
    int selectedCountry;
    bool isFromLogin = false;
    bool opensInventoryAfterSave = false;

    Tabs tabs;
    /// By type; null for one without a tab.
    std::array<ProfilePanel*, PROFILE_TYPE_COUNT> panels{};
    EditBox* nameField = nullptr;
    ZLayer::ZButton* saveButton = nullptr;
    Sprite* flag = nullptr;
    Label* countryName = nullptr;
    Node* flagLayer = nullptr;
};

}  // namespace Tarlow
