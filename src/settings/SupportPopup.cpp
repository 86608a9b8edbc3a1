/*
 * Runs the form that sends a message to support. The layout pass creates the fields, the captcha
 * and the topic list, and keeps pointers to the parts that later handlers read or change. Picking
 * a topic stores its index in selectedIssue, and Send passes the form to the server only once
 * firstWarning finds nothing to object to. Until then a short overlay names the first problem and
 * the form stays as it was filled in. When the server answers, the form closes, taking the game
 * menu with it if it was opened from there.
 */
#include "settings/SupportPopup.h"

#include "core/screen/Controls.h"
#include "engine/scene/Shapes.h"
#include "lobby/Hud.h"
#include "server/ServerManager.h"

namespace Tarlow {
namespace {

using ZLayer::LayoutData;
using ZLayer::ZButton;

const ZLayer::AssetDescriptor supportPopupAssetList{.plistList = {"SupportPopup/SupportPopup.plist"}};

constexpr const char* kAnalyticsName = "SupportPopup";
constexpr float kWarningTime = 2;

// Lower case letters and digits only, 36 characters in all. The typed text is compared exactly, so
// a capital letter does not match.
constexpr std::string_view kCaptchaAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr int kCaptchaLength = 8;
constexpr float kCaptchaLetterSpacing = 5;
constexpr float kCaptchaPlaceholderSize = 40;
constexpr std::size_t kFewestMessageBytes = 11;

constexpr FieldStyle kNameField{.fontSize = 50, .maxLength = 25};
constexpr FieldStyle kEmailField{.fontSize = 50, .maxLength = 25, .mode = EditBox::InputMode::Email};
constexpr FieldStyle kMessageField{.fontSize = 50, .maxLength = 250, .mode = EditBox::InputMode::MultiLine};
// Limited by the same constant that sets how many letters are drawn, so a longer captcha still
// fits its field.
constexpr FieldStyle kCaptchaField{.fontSize = 50, .maxLength = kCaptchaLength};

constexpr Colour kGreyText{185, 185, 185};
constexpr TextStyle kCounter{.size = 25, .align = HAlign::Right};
constexpr TextStyle kChosenIssue{.size = 45, .textColour = kGreyText, .align = HAlign::Left};
constexpr float kChosenIssueMargin = 50;
constexpr Vec2 kArrowWhileAsking{260, -5};
constexpr Vec2 kArrowOnceChosen{250, 0};

constexpr Colour kListColour{31, 12, 60};
constexpr ScrollView::Bar kListBar{{255, 169, 46}, 8, 5};
constexpr TextStyle kRowText{.size = 38, .textColour = kGreyText, .align = HAlign::Left};
constexpr Size kRowSize{575, 72};
constexpr float kRowPitch = 70;
constexpr float kRowTextMargin = 70;
constexpr Vec2 kFirstRowFromTop{-10, -45};

// Gives "0 / 250" for an untouched form. The limit is read from the message field's own style, so
// the two cannot drift apart.
std::string counterText(std::size_t bytes) {
    return std::to_string(bytes) + " / " + std::to_string(kMessageField.maxLength);
}

// Shared by the button that opens the list and by the rows inside it. Nine-slicing is switched on
// before the size is set, so the frame stretches in its middle and keeps its corners.
ZButton* captionedRow(const std::string& frame, Size size, Label* title, ZButton::Callback onClick) {
    ZButton* button = zooming(ZButton::createSpriteZButton("Common", frame, std::move(onClick)));
    button->setNineSlice();
    button->setContentSize(size);
    button->setTitle(title);
    return button;
}

// The rectangle starts at minus half its size, which centres it on the node's own origin. A box of
// 600 by 400 starts at -300, -200.
Shapes* listBackground(Size size) {
    auto* background = make<Shapes>();
    background->addRect({Vec2{} - size.centre(), size}, kListColour);
    return background;
}

}  // namespace

SupportPopup::SupportPopup(bool fromGameMenu)
    : GamePopup(supportPopupAssetList, POPUP_ID_NONE), fromGameMenu(fromGameMenu) {
    init(fromGameMenu);
}

void SupportPopup::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("SupportPopup");
    // Passing null is fine because the close handler does not use its button. The back key also
    // works in the game menu, where the form has no close button, and there it closes the menu.
    listenForBackKey(this, [this] { HD_onCloseBtnClick(nullptr); });
}

Node* SupportPopup::CreateCustomLayoutObject(LayoutData element) {
    if (element.is("Rect", "bg")) return add(panel(element), element);
    if (element.is("Label", "title")) return add(header("CONTACT US", 55), element);
    if (element.is("Label", "counter"))
        return counterLabel = add(label(counterText(0), kCounter.within(element.size)), element);
    if (element.is("Rect", "captchaDisplay")) return addCaptcha(element);
    if (element.is("Rect", "Toast_Message")) return addWarningOverlay(element);
    if (element.is("Rect", "flagLayer")) return addIssueListLayer(element);
    // Both this element and flagScroll are added to issueListLayer, which is null until flagLayer
    // has been handled. The layout therefore has to list flagLayer before the two of them.
    if (element.is("Rect", "Scroll_Base")) return addTo(issueListLayer, listBackground(element.size), element);
    if (element.is("Rect", "flagScroll")) return addIssueRows(element);
    if (element.is("Button2", "dropMenu")) return addIssueButton(element);
    if (element.is("Button2", "send")) return add(greenButton("Send", &SupportPopup::HD_onSendBtnClick, 50), element);
    if (element.is("Button2", "btn_close") && !fromGameMenu)
        return add(zooming(spriteButton(element, &SupportPopup::HD_onCloseBtnClick)), element);
    return addField(element);
}

Node* SupportPopup::addField(const LayoutData& element) {
    if (element.is("Rect", "name")) {
        nameBox = editBox(element.size, "Enter Your Name", kNameField);
        // Filled in with the player's current name, which can still be edited before sending.
        nameBox->setText(playerText(PlayerDetailVO::kName));
        return add(nameBox, element);
    }
    if (element.is("Rect", "email"))
        return emailBox = add(editBox(element.size, "Enter Your Email", kEmailField), element);
    if (element.is("Rect", "msg")) return addMessageBox(element);
    if (element.is("Rect", "captchaEnter")) {
        captchaBox = editBox(element.size, "Enter Captcha", kCaptchaField);
        captchaBox->getPlaceholder()->setFontSize(kCaptchaPlaceholderSize);
        return add(captchaBox, element);
    }
    return nullptr;
}

Node* SupportPopup::addMessageBox(const LayoutData& element) {
    messageBox = editBox(element.size, "Type your message here", kMessageField);
    // Both handlers look up their targets when they fire, not when they are set, so the counter
    // and the list layer may be created after this box.
    messageBox->setEvents({
        .began = [this] { issueListLayer->setVisible(false); },
        .changed = [this](const std::string& text) { counterLabel->setText(counterText(text.size())); },
    });
    return add(messageBox, element);
}

Node* SupportPopup::addCaptcha(const LayoutData& element) {
    // The last valid index, 35 for the 36 characters, so a draw cannot run past the end of the
    // alphabet.
    constexpr int kLastLetter = kCaptchaAlphabet.size() - 1;
    for (int i = 0; i < kCaptchaLength; ++i) captchaText += kCaptchaAlphabet[game().getRandom(0, kLastLetter)];
    return add(label(captchaText, {.size = 45, .textColour = kGreyText})->setLetterSpacing(kCaptchaLetterSpacing),
               element);
}

Node* SupportPopup::addWarningOverlay(const LayoutData& element) {
    warningOverlay = add(hidden(nineSlice(element)), element);
    // A child of the overlay, so showing or hiding the overlay takes the text along.
    warningText = addTo(warningOverlay, label("", {.size = 45}), element.size.centre());
    return warningOverlay;
}

Node* SupportPopup::addIssueButton(const LayoutData& element) {
    const Size titleBox{element.size.width - kChosenIssueMargin, element.size.height};
    Label* title = label("Select your issue", kChosenIssue.within(titleBox));
    // The arrow belongs to the title and not to the button, so its position is measured in the
    // title's box, which is 50 narrower than the element.
    dropDownArrow = addTo(title, sprite("Common/Drop_Down.png"), titleBox.centre() + kArrowWhileAsking);
    issueButton = captionedRow("Inner_Rows", element.size, title, handler(&SupportPopup::HD_onDropDownBtnClick));
    return add(issueButton, element);
}

Node* SupportPopup::addIssueListLayer(const LayoutData& element) {
    // The layer sits at the origin, so the parts added to it can use their layout positions
    // unchanged. It starts hidden and is then shown and hidden as one piece.
    issueListLayer = add(hidden(make<Node>()), Vec2{});
    Sprite* base = addTo(issueListLayer, nineSlice("Common/searchBG.png", element.size), element);
    const auto closeUnlessOnList = [this, base](const Touch& touch) {
        if (!base->covers(touch.location)) issueListLayer->setVisible(false);
        return true;
    };
    // Touches are not swallowed, so rows and fields still get theirs while this listener watches
    // for one outside the list.
    issueListLayer->addListener({.touchBegan = closeUnlessOnList, .swallowsTouches = false});
    return base;
}

Node* SupportPopup::addIssueRows(const LayoutData& element) {
    const ValueVector& topics = game().globalConfigVO->section("support_topics").asVector();
    ScrollView* list = scrollView(element.size, kListBar);
    list->setInnerHeight(kRowPitch * topics.size());

    // Rows are placed from the top of the inner area downwards. With an inner height of 210, three
    // topics land at y 165, 95 and 25.
    Vec2 position = Vec2{element.size.width / 2, list->getInnerSize().height} + kFirstRowFromTop;
    for (const Value& topic : topics) {
        Label* title = label(topic.asString(), kRowText.within({element.size.width - kRowTextMargin, kRowSize.height}));
        ZButton* row = captionedRow("rowBase", kRowSize, title, handler(&SupportPopup::HD_onIssueBtnClick));
        // The tag is taken before the text is pushed, so it equals the topic's index in
        // issueTexts: 0 for the first row, 1 for the second. HD_onIssueBtnClick relies on this, so
        // keep the two lines in this order.
        addTo(list, row, position)->setTag(static_cast<int>(issueTexts.size()));
        issueTexts.push_back(topic.asString());
        position.y -= kRowPitch;
    }
    return addTo(issueListLayer, list, element);
}

void SupportPopup::HD_onCloseBtnClick(ZButton*) {
    hud().refreshComponents();
    close();
}

void SupportPopup::HD_onDropDownBtnClick(ZButton*) { issueListLayer->setVisible(!issueListLayer->isVisible()); }

void SupportPopup::HD_onIssueBtnClick(ZButton* row) {
    logPopupClick(kAnalyticsName);
    // This index is also what callSupport receives, so it refers to the order of support_topics in
    // the config.
    selectedIssue = row->getTag();
    Label* title = issueButton->getTitle();
    title->setText(game().getLanguageString(issueTexts[selectedIssue]));
    // Placed again because the title's size may differ once its text has changed. The new size is
    // read after setText for that reason.
    dropDownArrow->setPosition(title->getContentSize().centre() + kArrowOnceChosen);
    issueListLayer->setVisible(false);
}

void SupportPopup::HD_onSendBtnClick(ZButton*) {
    logPopupClick(kAnalyticsName);
    // Checked before the loader appears, so a rejected form can be corrected straight away and no
    // request is made.
    if (const char* warning = firstWarning()) return popUpWarningLayer(warning);
    showLoader(true);
    server().callSupport(selectedIssue, game().getTrimString(nameBox->getText()), emailBox->getText(),
                         messageBox->getText(), whileAlive(this, &SupportPopup::onSupportCallback));
}

// The checks run from top to bottom and stop at the first failure. With both a bad address and no
// topic chosen, only the address is reported.
const char* SupportPopup::firstWarning() const {
    if (!game().isEmailValid(emailBox->getText())) return "Please enter a valid Email ID";
    if (messageBox->getText().size() < kFewestMessageBytes) return "Please type at least 10 words";
    if (captchaBox->getText() != captchaText) return "Please enter the Captcha correctly";
    if (selectedIssue == kNoIssue) return "Please choose an issue";
    return nullptr;
}

// Takes the untranslated text, since the lookup happens here. Rewording a warning in firstWarning
// also changes what is looked up.
void SupportPopup::popUpWarningLayer(const std::string& text) {
    warningText->setText(game().getLanguageString(text));
    warningOverlay->setVisible(true);
    game().playSFX("sounds/11_ToastMessageSFX.mp3");
    warningOverlay->runAfter(kWarningTime, [this] { warningOverlay->setVisible(false); });
}

// In the game menu the form is not on the popup stack, so the popup to dismiss is its parent. This
// needs the form to be a direct child of the menu.
void SupportPopup::close() { popups().dismissPopup(fromGameMenu ? dynamic_cast<ZLayer::ZPopup*>(getParent()) : this); }

void SupportPopup::onSupportCallback(ErrorCode code, const std::string&) {
    if (code == ERROR_CODE_OK) game().createToastMsg("Message sent successfully");
    showLoader(false);
    close();
}

}  // namespace Tarlow
