#pragma once

#include "core/screen/Dialog.h"

namespace Tarlow {

/// Says that a room's owner has left, and who owns it now.
class PWFAdminChange : public Dialog {
public:
    /// Without a name, the new owner is the player.
    PWFAdminChange(std::string leftPlayerName, std::string newAdminName);

private:
    Content describe() override;

    std::string leftPlayerName;
    std::string newAdminName;
};

}  // namespace Tarlow
