#pragma once

#include "core/screen/Screen.h"
#include "store/IAPManager.h"
#include "store/packs/IAPType.h"

namespace Tarlow {

/// One pack on sale: its picture, its amount and its price, which buys it. The popup around it loads its frames.
class IAPCell : public GameWidget {
public:
    IAPCell(IAPType type, Size size, ValueMap packData);

protected:
    virtual void HD_OnBuyClick(ZLayer::ZButton*);
    virtual void afterIAPVerify(IAPManager::IAPCode code, const std::string& packType, const std::string& serverReply);

    void buy();
    /// Hides the busy overlay and opens the message, if the outcome has one.
    void showOutcome(IAPManager::IAPCode code, const std::string& serverReply) const;

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    int amount() const;
    void setStoreTouchEnable(bool enabled) const;

    IAPType iapType;
    const ValueMap packData;
};

}  // namespace Tarlow
