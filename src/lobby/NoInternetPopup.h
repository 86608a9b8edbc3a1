#pragma once

#include "core/screen/Dialog.h"
#include "server/ServerTypes.h"

namespace Tarlow {

/// The connection went while the player was away from the table: connect again in place, or go home.
class NoInternetPopup : public Dialog {
public:
    NoInternetPopup() : Dialog(POPUP_ID_NO_INTERNET) {}

private:
    Content describe() override;
    void AssetsLoaded() override;

    void HD_onReconnectBtnClick(ZLayer::ZButton*);
    void HD_onHomeBtnClick(ZLayer::ZButton*);

    void onSocketConnect(ErrorCode code);
};

}  // namespace Tarlow
