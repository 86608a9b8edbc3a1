#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

enum ChatDataType : int {
    CHAT_DATA_LOGIN_HINT = 0,
    CHAT_DATA_MUTE_HINT = 1,
    CHAT_DATA_OWN_MESSAGE = 2,
    CHAT_DATA_OTHER_MESSAGE = 3,
};

/// A row of the chat window. A hint has no texts.
struct ChatData {
    ChatDataType type;
    Size size;
    std::string name;
    /// The player id that players see.
    std::string senderId;
    std::string message;

    bool isHint() const { return type == CHAT_DATA_LOGIN_HINT || type == CHAT_DATA_MUTE_HINT; }
};

/// Shows one row: the user's messages on the right, the others' on the left. A long one grows downwards.
class ChatCell : public GameWidget {
public:
    explicit ChatCell(ChatData data);

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addHint(const ZLayer::LayoutData& element);
    Node* addMessage(const ZLayer::LayoutData& element);
    Node* addName(const ZLayer::LayoutData& element, const std::string& name, TextStyle style);

    const ChatData data;
};

}  // namespace Tarlow
