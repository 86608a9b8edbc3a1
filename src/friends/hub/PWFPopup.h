#pragma once

#include <array>

#include "core/native/NativeTypes.h"
#include "core/screen/Screen.h"
#include "core/screen/Tabs.h"
#include "friends/hub/TabType.h"

namespace engine {
class EditBox;
}

namespace Tarlow {

class AccountLink;
class TabPanel;

/// The friends' hub: rooms to create or join, four lists of players, and challenges to the friends ticked in them.
class PWFPopup : public GamePopup {
public:
    /// Null while the hub is closed.
    static PWFPopup* current();

    PWFPopup();

    /// Fetches a list again.
    void refreshTab(int tab);

    // The friends to challenge.
    void selectFriendInList(const std::string& id);
    void deSelectFriendInList(const std::string& id);
    bool isFriendSelected(const std::string& id) const;

    static constexpr const char* kAnalyticsName = "PWFPopup";

private:
    // The frame, the rooms and the invitation (PWFPopup.cpp).
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* buildRoomElement(const ZLayer::LayoutData& element);
    Node* buildShareElement(const ZLayer::LayoutData& element);
    Node* addToShareStrip(Node* node, const ZLayer::LayoutData& element);

    void onCreateClicked(ZLayer::ZButton*);
    void onJoinClicked(ZLayer::ZButton*);
    void HD_OnChallengeBtnClick(ZLayer::ZButton*);
    void onShareClicked(ZLayer::ZButton*) { shareInvitation(SHARE_TYPE_TEXT); }
    void onWhatsappClicked(ZLayer::ZButton*) { shareInvitation(SHARE_TYPE_WHATSAPP); }
    void HD_OnBackBtnClick(ZLayer::ZButton*);
    void onDismissPopup(int popupId, std::string data) override;
    void shareInvitation(ZNative::ShareType type);

    // The tabs, the search and the selection (PWFPopup_Lists.cpp).
    Node* buildListElement(const ZLayer::LayoutData& element);
    Node* addTabPanels(const ZLayer::LayoutData& element);
    Node* addTabButton(const ZLayer::LayoutData& element);
    Node* addSearchFrame(const ZLayer::LayoutData& element);
    Node* addSearchBox(const ZLayer::LayoutData& element);
    Node* addSideOrnament(const ZLayer::LayoutData& element);

    void HD_OnTabSwitch(int tab);
    void onFindClicked(ZLayer::ZButton*);
    void editBoxTextChanged(const std::string& text);
    void showControlsOf(TabType tab);
    void markRequestsSeen();
    void showSelection();

    // What a player without Facebook sees in place of its list (PWFPopup_Facebook.cpp).
    Node* buildFacebookElement(const ZLayer::LayoutData& element);
    void HD_onFacebookBtnClick(ZLayer::ZButton*);

    // The tour of the first visit (PWFPopup_Tour.cpp).
    Node* buildTourElement(const ZLayer::LayoutData& element);
    void startTour();
    void HD_OnNextBtnClick(ZLayer::ZButton*);
    void HD_OnSkipBtnClick(ZLayer::ZButton*);
    void performAction();
    void addMaskingLayer(Node* hole);
    void onCompleteFTUE();

    ZLayer::ZButton* createButton = nullptr;
    ZLayer::ZButton* joinButton = nullptr;
    EditBox* codeBox = nullptr;
    Sprite* shareStrip = nullptr;
    float shareStripX = 0;

    Tabs tabs{TAB_TYPE_GAME_FRIENDS};
    std::array<TabPanel*, kFriendTabCount> tabPanels{};
    Sprite* requestsBadge = nullptr;
    Label* tabInfoLabel = nullptr;
    ZLayer::ZButton* findFriendButton = nullptr;
    Sprite* searchBackground = nullptr;
    EditBox* searchBox = nullptr;
    /// The search's nodes with their places beside `findFriendButton`.
    std::vector<std::pair<Node*, ZLayer::LayoutData>> searchParts;
    Sprite* sideFadedLeft = nullptr;
    Sprite* sideFadedRight = nullptr;
    Label* selectionLabel = nullptr;
    ZLayer::ZButton* challengeButton = nullptr;
    std::vector<std::string> selectedFriendIds;

    Node* facebookPanel = nullptr;
    AccountLink* facebookLink = nullptr;

    int ftueStep = 0;
    WeakPtr<Node> ftueLayer;
    WeakPtr<Node> ftueMask;
    WeakPtr<Sprite> ftueCallout;
    WeakPtr<Label> ftueMessage;
};

}  // namespace Tarlow
