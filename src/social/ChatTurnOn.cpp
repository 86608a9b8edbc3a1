#include "social/ChatTurnOn.h"

#include "server/ServerManager.h"

namespace Tarlow {

Dialog::Content ChatTurnOn::describe() {
    return {.analyticsName = "ChatTurnOn",
            .title = "TURN ON CHAT",
            .message = "You had turned off chat from the main menu settings.\nDo you wish to switch it on again?",
            .messageStyle = {.size = 45, .lineSpacing = -10},
            .resume = {"Turn On", handler(&ChatTurnOn::HD_onOnBtnClick)},
            .exit = {"Cancel", handler(&ChatTurnOn::HD_onCancelBtnClick)}};
}

void ChatTurnOn::HD_onOnBtnClick(ZLayer::ZButton*) {
    showLoader(true);
    server().updateSettings(PlayerDetailVO::kChatMute, false, whileAlive(this, &ChatTurnOn::onUpdateSettingsRequest));
}

void ChatTurnOn::HD_onCancelBtnClick(ZLayer::ZButton*) { close(R"({"turnOn":false})"); }

/// The game does the muting itself, so the chat works even when the service could not store the choice.
void ChatTurnOn::onUpdateSettingsRequest(ZServer::ErrorCode, const std::string&) {
    showLoader(false);
    game().playerVO->setValueFor(PlayerDetailVO::kSettings, PlayerDetailVO::kChatMute, false);
    close(R"({"turnOn":true})");
}

}  // namespace Tarlow
