#pragma once

#include "core/screen/Dialog.h"

namespace Tarlow {

/// Says that the service has deleted an idle room. The room goes home when it closes.
class PWFRoomDel : public Dialog {
public:
    PWFRoomDel() : Dialog(POPUP_ID_PWF_ROOM_DEL) {}

private:
    Content describe() override {
        return {.analyticsName = "PWFRoomDel",
                .title = "ROOM DESTROYED",
                .message = "The room has been destroyed\ndue to inactivity.\nPlease create a new room again.",
                .resume = {"Okay"}};
    }
};

}  // namespace Tarlow
