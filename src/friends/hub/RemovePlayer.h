#pragma once

#include "core/screen/Dialog.h"

namespace Tarlow {

/// Asks before a friendship is ended.
class RemovePlayer : public Dialog {
public:
    explicit RemovePlayer(std::string id) : Dialog(POPUP_ID_NONE), friendId(std::move(id)) {}

private:
    Content describe() override;
    void HD_onExitBtnClick(ZLayer::ZButton*);

    std::string friendId;
};

}  // namespace Tarlow
