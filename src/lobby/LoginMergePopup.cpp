/*
 * Shows one of two popups from a single layout: a confirmation with one button, or a question with
 * two. The mode is reduced to `isQuestion` in the constructor, and that flag picks the title, the
 * text, the buttons and what the back key does. Each way out goes through `dismissWithData`, which
 * logs the click and hands the answer to whoever hears of the dismissal.
 */
#include "lobby/LoginMergePopup.h"

#include "framework/ZSerialisationUtil.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor LoginMergePopupAssetList;

constexpr const char* kAnalyticsName = "LoginMergePopup";
constexpr const char* kConfirmation = "Your account has been successfully linked.";
constexpr const char* kQuestion =
    "Looks like you are trying to login into a different account. If you continue, your account will switch and the "
    "game will restart. Continue?";

}  // namespace

// A failed link asks the same question as an account that belongs to another player; only
// `MODE_LINKED` confirms.
LoginMergePopup::LoginMergePopup(Mode mode)
    : GamePopup(LoginMergePopupAssetList, POPUP_ID_LOGIN_MERGE), isQuestion(mode != MODE_LINKED) {
    init(false);
}

void LoginMergePopup::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("LoginMergePopup");
    listenForBackKey(this, [this] {
        // Back counts as a refusal of the question. The confirmation ignores it and closes only by
        // its button.
        if (isQuestion) HD_OnNoSelect(nullptr);
    });
}

Node* LoginMergePopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "Notification_Bg")) return add(panel(element), element);
    if (element.is("Rect", "msgText")) return addMessage(element);
    if (element.is("Label", "title")) return add(header(isQuestion ? "Switch Login?" : "Account Linked", 55), element);
    if (element.is("Button2", "btn_yes") && isQuestion)
        return add(greenButton("Continue", &LoginMergePopup::HD_OnYesSelect, 50), element);
    if (element.is("Button2", "btn_no") && isQuestion)
        return add(redButton("Cancel", &LoginMergePopup::HD_OnNoSelect, 50), element);
    if (element.is("Button2", "btn_gotit") && !isQuestion)
        return add(greenButton("Got it", &LoginMergePopup::HD_OnGotItSelect, 50), element);
    // The buttons of the other variant end here as well, and are not built.
    return nullptr;
}

Node* LoginMergePopup::addMessage(const ZLayer::LayoutData& element) {
    // The question is much longer than the confirmation, hence the smaller type.
    const TextStyle style{.size = isQuestion ? 30 : 45, .box = {element.size.width, 2 * element.size.height}};
    return add(label(isQuestion ? kQuestion : kConfirmation, style), element);
}

void LoginMergePopup::dismissWithData(const std::string& answer) {
    logPopupClick(kAnalyticsName);
    popups().dismissPopup(this, ZLayer::ZSerialisationUtil::getStringFromValueMap({{answer, 1}}));
}

}  // namespace Tarlow
