/*
 * Turns the content that a derived class describes into a popup on a shared layout. When the
 * assets are loaded, the description is stored and the layout is loaded, whose elements are then
 * built from that stored content. A click is logged first and then runs the choice's own callback
 * or closes the dialog.
 */
#include "core/screen/Dialog.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor dialogAssetList;

}  // namespace

Dialog::Dialog(int popupId) : GamePopup(dialogAssetList, popupId) { init(false); }

void Dialog::AssetsLoaded() {
    // Has to come first, since the logging, the layout's elements and the back key all read
    // `content`. `describe` is pure virtual here, so this may run only once the derived object is
    // constructed.
    content = describe();
    if (!content.analyticsName.empty()) logPopupShown(content.analyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("OptionGameExit");
    // A listener without a callback still marks the key as handled, which is what swallows it.
    // `Passes` adds no listener at all.
    if (content.backKey == BackKey::IsSwallowed) listenForBackKey(this, nullptr);
    if (content.backKey == BackKey::Closes) listenForBackKey(this, [this] { close(); });
}

// A derived class builds its own elements and passes the others on to this; null means that
// nothing was built for the element.
Node* Dialog::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bgTest")) return add(panel(element), element);
    if (element.is("Label", "title")) return add(header(content.title, 55), element);
    if (element.is("Label", "sure")) return addMessage(element);
    if (element.is("Button2", "resume")) return addResumeButton(element);
    if (element.is("Button2", "exit")) return addExitButton(element);
    return nullptr;
}

Node* Dialog::addMessage(const ZLayer::LayoutData& element) {
    TextStyle style = content.messageStyle.within(element.size);
    // Set whatever the style says, so a long translation stays inside the element.
    style.shrinks = true;
    return add(label(content.message, style), element.position + content.messageShift);
}

Node* Dialog::addResumeButton(const ZLayer::LayoutData& element) {
    Node* button = add(greenButton(content.resume.caption, choosing(content.resume), content.buttonFontSize), element);
    // Without an exit button the green one moves to the middle of the screen; its height stays the
    // layout's.
    if (content.exit.caption.empty()) button->setPositionX(visibleCentre().x);
    return button;
}

Node* Dialog::addExitButton(const ZLayer::LayoutData& element) {
    const Choice& exit = content.exit;
    if (exit.caption.empty()) return nullptr;
    if (content.isExitHarmless) return add(yellowButton(exit.caption, choosing(exit), content.buttonFontSize), element);
    return add(redButton(exit.caption, choosing(exit), content.buttonFontSize), element);
}

ZLayer::ZButton::Callback Dialog::choosing(const Choice& choice) {
    // The choice is captured by reference, so it has to be part of the `content` member, which
    // lives as long as the dialog. A temporary would dangle by the time of the click.
    return [this, &choice](ZLayer::ZButton* button) {
        const std::string& name = choice.analyticsName.empty() ? content.analyticsName : choice.analyticsName;
        // Logged before the choice runs, because that may dismiss the dialog.
        if (!name.empty()) logPopupClick(name);
        choice.onClick ? choice.onClick(button) : close();
    };
}

}  // namespace Tarlow
