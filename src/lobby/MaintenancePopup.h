/*
 * Tells the player that online play is closed for maintenance. It only fills in a Content for
 * Dialog: one "Okay" button with no handler of its own, and a back key that closes.
 */
#pragma once

#include "core/screen/Dialog.h"

namespace Tarlow {

/// The online features are closed for a while.
class MaintenancePopup : public Dialog {
public:
    MaintenancePopup() : Dialog(POPUP_ID_NONE) {}

private:
    Content describe() override {
        return {.analyticsName = "MaintenancePopup",
                .title = "Server Maintenance",
                .message = "Our system is currently under maintenance, please try again after some time.",
                .messageStyle = {.size = 38},
                .resume = {"Okay"},
                .backKey = BackKey::Closes};
    }
};

}  // namespace Tarlow
