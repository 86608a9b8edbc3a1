#pragma once

#include "core/screen/Dialog.h"
#include "server/ServerTypes.h"

namespace Tarlow {

/// Offers to switch the chat on again. It closes with "turnOn" true or false.
class ChatTurnOn : public Dialog {
public:
    ChatTurnOn() : Dialog(POPUP_ID_CHAT_TURN_ON) {}

private:
    Content describe() override;

    void HD_onOnBtnClick(ZLayer::ZButton*);
    void HD_onCancelBtnClick(ZLayer::ZButton*);
    void onUpdateSettingsRequest(ZServer::ErrorCode, const std::string&);
};

}  // namespace Tarlow
