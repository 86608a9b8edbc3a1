#pragma once

#include "core/screen/Dialog.h"

namespace Tarlow {

/// Asks whether to give up the running game, and its stake, for a friend's challenge.
class ChallengeGameExit : public Dialog {
public:
    explicit ChallengeGameExit(int entryCoins) : Dialog(POPUP_ID_NONE), entryCoins(entryCoins) {}

private:
    Content describe() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;

    void HD_onExitBtnClick(ZLayer::ZButton*);

    int entryCoins;
};

}  // namespace Tarlow
