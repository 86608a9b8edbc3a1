#pragma once

#include "core/screen/Dialog.h"

namespace Tarlow {

/// Tells how many coins, or how much cash, an action still needs, and leads to the store.
class MissingCoins : public Dialog {
public:
    MissingCoins(bool isCoins, int missing) : Dialog(POPUP_ID_MISSING_COINS), missing(missing), isCoins(isCoins) {}

private:
    Content describe() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;

    void HD_onBuyBtnClick(ZLayer::ZButton*);
    void HD_onCloseBtnClick(ZLayer::ZButton*) { close(); }

    int missing;
    bool isCoins;
};

}  // namespace Tarlow
