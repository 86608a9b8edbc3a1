#pragma once

#include "core/screen/Screen.h"
#include "server/ServerTypes.h"

namespace Tarlow {

/// Asks whether to delete the account. While a deletion is `pending` it is the notice that stands before the lobby
/// instead, and the only ways on are to revoke the request or to log out.
class PlayerDelete : public GamePopup {
public:
    explicit PlayerDelete(bool pending);

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addQuestionPart(const ZLayer::LayoutData& element);
    Node* addNoticePart(const ZLayer::LayoutData& element);
    Node* addText(const ZLayer::LayoutData& element, const std::string& key, const TextStyle& style);

    void HD_laterBtnClick(ZLayer::ZButton*);
    void HD_deleteBtnClick(ZLayer::ZButton*);
    void HD_revokeBtnClick(ZLayer::ZButton*);
    void HD_logoutBtnClick(ZLayer::ZButton*);

    void onDeletePlayer(ErrorCode code, const std::string&);
    void onRevokePlayer(ErrorCode code, const std::string& response);

    const bool pending;
};

}  // namespace Tarlow
