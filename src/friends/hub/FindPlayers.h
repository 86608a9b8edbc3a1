/*
 * Declares the search popup, whose request and reply are separate steps: the click sends the id,
 * and onFindFriendList later updates the controls kept here.
 */
#pragma once

#include "core/screen/Screen.h"
#include "server/ServerTypes.h"

namespace engine {
class EditBox;
class ScrollView;
}  // namespace engine

namespace Tarlow {

/// Finds players by their player id, to send them a friend request.
class FindPlayers : public GamePopup {
public:
    FindPlayers();

    static constexpr const char* kAnalyticsName = "FindPlayers";

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addInstruction(const ZLayer::LayoutData& element);

    void HD_onCloseBtnClick(ZLayer::ZButton*) { popups().dismissPopup(this); }
    void HD_onFindFriendBtnClick(ZLayer::ZButton*);
    void onFindFriendList(ErrorCode, const std::string& answer);
    void showResults(const ValueVector& players);

    // Null until the layout has been loaded, as are the three pointers below.
    EditBox* searchBox = nullptr;
    Label* messageLabel = nullptr;
    Sprite* listFrame = nullptr;
    ScrollView* resultList = nullptr;
    // Taken from the layout, and needed before showResults can place rows.
    Size cellSize;
};

}  // namespace Tarlow
