#pragma once

#include "core/screen/Screen.h"
#include "store/packs/IAPType.h"

namespace Tarlow {

/// The outcome of a purchase. The service has credited a success already; on this device its OK does.
class IAPMessage : public GamePopup {
public:
    /// `totals` holds the service's balances with the pack in them.
    IAPMessage(std::string title, std::string message, int coins, int cash, IAPType type, Value totals = {});

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addReward(const ZLayer::LayoutData& element);

    void HD_onOkBtnClick(ZLayer::ZButton*);
    void credit() const;
    int balanceWith(const char* key, int bought) const;

    std::string title;
    std::string message;
    int coins;
    int cash;
    IAPType messageType;
    Value totals;
};

}  // namespace Tarlow
