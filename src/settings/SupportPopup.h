#pragma once

#include "core/screen/Screen.h"
#include "server/ServerTypes.h"

namespace engine {
class EditBox;
}

namespace Tarlow {

/// A letter to the support team: a topic, a name, an address, a message and a captcha.
class SupportPopup : public GamePopup {
public:
    /// The game menu keeps the form as a child, off the popup stack. It then neither dims nor has a close button, and
    /// what would close it closes the menu.
    explicit SupportPopup(bool fromGameMenu);

private:
    static constexpr int kNoIssue = -1;

    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addField(const ZLayer::LayoutData& element);
    Node* addMessageBox(const ZLayer::LayoutData& element);
    Node* addCaptcha(const ZLayer::LayoutData& element);
    Node* addWarningOverlay(const ZLayer::LayoutData& element);
    Node* addIssueButton(const ZLayer::LayoutData& element);
    Node* addIssueListLayer(const ZLayer::LayoutData& element);
    Node* addIssueRows(const ZLayer::LayoutData& element);

    void HD_onCloseBtnClick(ZLayer::ZButton*);
    void HD_onDropDownBtnClick(ZLayer::ZButton*);
    void HD_onIssueBtnClick(ZLayer::ZButton* row);
    void HD_onSendBtnClick(ZLayer::ZButton*);
    /// About the first thing that is wrong; null when the form can be sent.
    const char* firstWarning() const;
    void popUpWarningLayer(const std::string& text);
    void close();

    void onSupportCallback(ErrorCode code, const std::string&);

    const bool fromGameMenu;
    std::string captchaText;
    std::vector<std::string> issueTexts;
    int selectedIssue = kNoIssue;

    EditBox* nameBox = nullptr;
    EditBox* emailBox = nullptr;
    EditBox* messageBox = nullptr;
    EditBox* captchaBox = nullptr;
    Label* counterLabel = nullptr;
    ZLayer::ZButton* issueButton = nullptr;
    Sprite* dropDownArrow = nullptr;
    Node* issueListLayer = nullptr;
    Node* warningOverlay = nullptr;
    Label* warningText = nullptr;
};

}  // namespace Tarlow
