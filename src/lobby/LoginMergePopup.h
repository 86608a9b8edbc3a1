#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// Confirms that a social account was linked, or asks whether to switch to the game account that belongs to it. It
/// closes with {"gotit":1}, {"continue":1} or {"cancel":1}.
class LoginMergePopup : public GamePopup {
public:
    enum Mode { MODE_LINKED, MODE_OTHER_ACCOUNT, MODE_LINK_FAILED };

    explicit LoginMergePopup(Mode mode);

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addMessage(const ZLayer::LayoutData& element);

    void HD_OnYesSelect(ZLayer::ZButton*) { dismissWithData("continue"); }
    void HD_OnNoSelect(ZLayer::ZButton*) { dismissWithData("cancel"); }
    void HD_OnGotItSelect(ZLayer::ZButton*) { dismissWithData("gotit"); }
    void dismissWithData(const std::string& answer);

    bool isQuestion;
};

}  // namespace Tarlow
