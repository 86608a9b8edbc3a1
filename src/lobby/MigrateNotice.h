#pragma once

#include "core/screen/Screen.h"
#include "server/ServerTypes.h"

namespace Tarlow {

/// Moves a Facebook account to a guest or a Google login. Each page is a popup of its own, which opens the next.
class MigrateNotice : public GamePopup {
public:
    enum class Page {
        Notice,
        /// The login has a profile already, and only one of the two can go on.
        ChooseAccount,
        /// Logs the player out.
        Success,
    };

    /// The login that the account moves to.
    struct Target {
        bool toGuest;
        std::string tempGoogleId;
        std::string tempGoogleToken;
    };

    explicit MigrateNotice(Page page, Target target = {}, ValueMap otherProfile = {});

private:
    enum MigrateType { kAsk, kKeepOwnProfile, kKeepOtherProfile };

    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addNoticeText(const ZLayer::LayoutData& element);
    Node* addMigrationChoice(const ZLayer::LayoutData& element);
    Node* addProfileChoice(const ZLayer::LayoutData& element);

    void HD_onCloseBtnClick(ZLayer::ZButton*);
    void HD_onGuestBtnClick(ZLayer::ZButton*);
    void HD_onGoogleBtnClick(ZLayer::ZButton*);
    void HD_onChoose1BtnClick(ZLayer::ZButton*) { migrate(kKeepOwnProfile); }
    void HD_onChoose2BtnClick(ZLayer::ZButton*) { migrate(kKeepOtherProfile); }
    void HD_onOkBtnClick(ZLayer::ZButton*);
    void migrate(MigrateType type);

    void onGoogleLogin(ErrorCode code, const std::string& json);
    void onMigrateProfileResponse(ErrorCode code, const std::string& json);

    Page page;
    Target target;
    ValueMap otherProfile;
};

}  // namespace Tarlow
