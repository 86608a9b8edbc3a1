#pragma once

#include "core/screen/Dialog.h"

namespace Tarlow {

/// Welcomes back a player who has revoked the deletion of their account.
class PlayerRevoke : public Dialog {
public:
    PlayerRevoke() : Dialog(POPUP_ID_PLAYER_REVOKE) {}

private:
    Content describe() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
};

}  // namespace Tarlow
