#pragma once

#include "core/screen/Dialog.h"

namespace Tarlow {

/// Asks before the player leaves a room. It stays open until the room has the service's answer.
class PWFRoomExit : public Dialog {
public:
    explicit PWFRoomExit(std::string tableId) : Dialog(POPUP_ID_PWF_ROOM_EXIT), tableId(std::move(tableId)) {}

private:
    Content describe() override;

    void HD_onExitBtnClick(ZLayer::ZButton*);

    std::string tableId;
};

}  // namespace Tarlow
