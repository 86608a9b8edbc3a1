#pragma once

#include "core/screen/Screen.h"
#include "server/ServerTypes.h"

namespace Tarlow {

/// Covers the online table while its connection is down, tries to get it back, and then has the table built anew.
class ReconnectPopup : public GamePopup {
public:
    ReconnectPopup();

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addShuffle(const ZLayer::LayoutData& element);
    Node* addCancelButton(const ZLayer::LayoutData& element);
    void enableCancelBtn();
    void tryToReconnect();

    void HD_onCancelBtnClick(ZLayer::ZButton*);

    void onProfileLoadComplete(ErrorCode code);
    void onSocketConnect(ErrorCode code);
    void onRejoinRoomListener(const std::string& json);
    void onRejoinMatchMakingListener(const std::string& json);

    ZLayer::ZButton* cancelButton = nullptr;
};

}  // namespace Tarlow
