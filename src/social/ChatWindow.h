#pragma once

#include "social/ChatCell.h"

namespace engine {
class EditBox;
class ScrollView;
}  // namespace engine

namespace Tarlow {

/// The messages of a table, and the field to type in. The table keeps it and shows it again and again, so it collects
/// rows while it is closed.
class ChatWindow : public GamePopup {
public:
    explicit ChatWindow(int seatIndex);

    void addMessage(ChatDataType type, std::string name = "", std::string senderId = "", std::string message = "");
    void setPlayerSeatIndex(int seatIndex) { playerSeatIndex = seatIndex; }
    /// Closes it if it is open, and brings the table's banner back.
    void forceDismiss();

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addReachingRightEdge(ZLayer::LayoutData element);
    Node* addMessageBox(const ZLayer::LayoutData& element);
    Node* addSendButton(const ZLayer::LayoutData& element);
    void populateChats();

    void editBoxTextChanged(const std::string& text);
    void HD_onSentBtnClick(ZLayer::ZButton*);
    void HD_onCloseBtnClick(ZLayer::ZButton*) { forceDismiss(); }

    int playerSeatIndex;
    std::vector<ChatData> chatDataList;

    // Null until it is first shown.
    EditBox* messageBox = nullptr;
    ScrollView* chatScrollView = nullptr;
    ZLayer::ZButton* sendButton = nullptr;
    Label* charLimitLabel = nullptr;
    Sprite* sendArrowSprite = nullptr;
};

}  // namespace Tarlow
