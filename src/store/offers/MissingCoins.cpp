/*
 * Fills the shared dialog for a shortage of either currency: isCoins picks the title, the picture
 * and the kind of pack the store opens on. Layout elements not handled here go on to Dialog.
 */
#include "store/offers/MissingCoins.h"

#include "store/packs/IAPPopup.h"

namespace Tarlow {
namespace {

constexpr TextStyle kCaption{.size = 60};
constexpr TextStyle kAmount{.size = 60, .align = HAlign::Left};

}  // namespace

Dialog::Content MissingCoins::describe() {
    return {.analyticsName = "MissingCoins",
            .title = isCoins ? "OUT OF COINS" : "OUT OF CASH",
            .resume = {"Buy Now", handler(&MissingCoins::HD_onBuyBtnClick)},
            .backKey = BackKey::Closes};
}

Node* MissingCoins::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "currency")) return add(sprite(isCoins ? "Common/Coins.png" : "Common/cash.png"), element);
    if (element.is("Label", "coins")) return add(label(std::to_string(missing), kAmount.within(element.size)), element);
    if (element.is("Label", "missing")) return add(label("More required", kCaption.within(element.size)), element);
    if (element.is("Button2", "btn_close"))
        return add(zooming(spriteButton(element, &MissingCoins::HD_onCloseBtnClick)), element);
    return Dialog::CreateCustomLayoutObject(element);
}

void MissingCoins::HD_onBuyBtnClick(ZLayer::ZButton*) {
    // The payload marks the result as a decision to buy; the close button passes none. The dialog
    // is closed before the store opens.
    close(R"({"buy":1})");
    openPopup<IAPPopup>(isCoins ? IAP_TYPE_COINS : IAP_TYPE_CASH);
}

}  // namespace Tarlow
