#pragma once

#include "core/screen/Screen.h"
#include "server/ServerTypes.h"

namespace Tarlow {

/// Tells of a refunded purchase. The only way out is to have the service take back what it gave.
class IAPRefundPopup : public GamePopup {
public:
    IAPRefundPopup();

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;

    void HD_onAcceptBtnClick(ZLayer::ZButton*);

    void onIAPRefundSuccessfully(ErrorCode code, const std::string& reply);
    void onProfileFetched(ErrorCode);
};

}  // namespace Tarlow
