/*
 * Keeps the rows of the table's chat and shows them above a field for typing a new message. Rows
 * are stored as plain data, and the whole list of cells is rebuilt from them when the window is
 * built or a row arrives later. Typing drives the look of the send button and the counter. Sending
 * passes the text through the word filter, emits it, empties the field and closes the window.
 */
#include "social/ChatWindow.h"

#include "core/screen/Ads.h"
#include "core/screen/Buttons.h"
#include "core/screen/Controls.h"
#include "core/screen/Texts.h"
#include "engine/base/Strings.h"
#include "engine/scene/Stage.h"
#include "social/ChatMessage.h"
#include "social/ChatParts.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor chatWindowAssetList{.plistList = {"ChatWindow/ChatWindow.plist"}};

constexpr const char* kAnalyticsName = "ChatWindow";
constexpr int kLongestMessage = 80;

/// A message's row is taller by its text.
constexpr Size kRowSize{900, 150};
constexpr float kFirstRowDepth = 100;

constexpr FieldStyle kField{.fontSize = 30, .maxLength = kLongestMessage, .colour = kBlack};
constexpr TextStyle kCounter{.size = 20, .align = HAlign::Right};
constexpr TextStyle kWarning{.size = 25, .lineSpacing = -5};
constexpr int kLockedOpacity = 155;
constexpr float kArrowScale = 0.75f;
constexpr Vec2 kArrowLift{0, 4};

/// Guests have the quick messages only.
bool mayType() { return game().isLoginFacebook() || game().isLoginGoogle() || game().isLoginApple(); }

template <class T>
T* faintForGuests(T* node) {
    if (!mayType()) node->setOpacity(kLockedOpacity);
    return node;
}

std::string warningText() {
    return filledText("Misconduct will result in disciplinary action\nPlayer ID: %s",
                      {playerText(PlayerDetailVO::kPlayerId)});
}

}  // namespace

ChatWindow::ChatWindow(int seatIndex)
    : GamePopup(chatWindowAssetList, POPUP_ID_CHAT_WINDOW), playerSeatIndex(seatIndex) {
    init(false);
    setTransperancy(0);
    // These rows are only stored, because the scroll view does not exist yet. The order here is
    // the order on screen, so guests read the login hint first.
    if (!mayType()) addMessage(CHAT_DATA_LOGIN_HINT);
    addMessage(CHAT_DATA_MUTE_HINT);
}

void ChatWindow::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("ChatWindow");
    // Puts the button, arrow and counter into their empty state. It must follow LoadLayout, which
    // creates all three; the counter then reads 0/80.
    editBoxTextChanged("");
    // Shows the rows that were collected before there was a scroll view.
    populateChats();
    listenForBackKey(this, [this] { forceDismiss(); });
}

Node* ChatWindow::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "Base") || element.is("Rect", "Top_Header") || element.is("Rect", "Buttom_Base"))
        return addReachingRightEdge(element);
    if (element.is("Rect", "Search_Base")) return add(faintForGuests(nineSlice(element)), element);
    if (element.is("Rect", "Text_Base_1")) return add(nineSlice(element), element);
    if (element.is("Rect", "chatArea"))
        return chatScrollView = add(scrollView(element.size + Size{0, extraHeight()}), element);
    if (element.is("TextField", "message")) return addMessageBox(element);
    if (element.is("Button2", "btn_close"))
        return add(zooming(spriteButton(element, &ChatWindow::HD_onCloseBtnClick)), element);
    if (element.is("Button2", "enter")) return addSendButton(element);
    if (element.is("Label", "charLimit"))
        return charLimitLabel = add(faintForGuests(label("", kCounter.within(element.size))), element);
    if (element.is("Label", "title")) return add(header("CHAT", 50), element);
    if (element.is("Label", "warning")) return add(label(warningText(), kWarning.within(element.size)), element);
    return nullptr;
}

/// The window's ground goes on under a cut-out, on whichever side the device has turned it to.
Node* ChatWindow::addReachingRightEdge(ZLayer::LayoutData element) {
    // The width outside the safe area is added on the right only. With 2400 visible and 2300 safe,
    // the element grows by 100 and its centre moves by 50, so its left edge stays where it was.
    const float cutOut = visibleSize().width - stage().safeArea().size.width;
    element.size.width += cutOut;
    element.position.x += cutOut / 2;
    return add(nineSlice(element), element);
}

Node* ChatWindow::addMessageBox(const ZLayer::LayoutData& element) {
    messageBox = editBox(element.size, mayType() ? "Enter your message!" : "Log in with Google required", kField);
    // A guest's field stays empty, so the send handler returns early for them.
    messageBox->setEnabled(mayType());
    EditBox::Events events;
    events.changed = [this](const std::string& text) { editBoxTextChanged(text); };
    messageBox->setEvents(std::move(events));
    return add(messageBox, element);
}

Node* ChatWindow::addSendButton(const ZLayer::LayoutData& element) {
    sendButton = add(greyButton("", &ChatWindow::HD_onSentBtnClick, 10), element);
    sendArrowSprite =
        addTo(sendButton, scaled(sprite("ChatWindow/Arrow_Grey.png"), kArrowScale), element.size.centre() + kArrowLift);
    return sendButton;
}

void ChatWindow::addMessage(ChatDataType type, std::string name, std::string senderId, std::string message) {
    ChatData row{type, kRowSize, std::move(name), std::move(senderId), std::move(message)};
    // The row's height is settled before its cell exists, by measuring a label made the same way.
    // A text 62 high gives 150 + 62 = 212. The cell's box grows by whole steps of 30, here 60,
    // which is never more than the text's height, so it does not outgrow the row.
    if (!row.isHint()) row.size.height += chatText(row.message)->getContentSize().height;
    chatDataList.push_back(std::move(row));
    // Before the first showing there is nothing to fill, and AssetsLoaded does it then.
    if (chatScrollView) populateChats();
}

void ChatWindow::populateChats() {
    // The total is needed before any row is placed, since rows are positioned downwards from the
    // top of the inner area.
    float contentHeight = 0;
    for (const ChatData& row : chatDataList) contentHeight += row.size.height;
    chatScrollView->removeAllChildren();
    chatScrollView->setInnerHeight(contentHeight);

    const Size inner = chatScrollView->getInnerSize();
    // Each row moves the next one down by its own height. After rows of 150 and 212, the third
    // stands at 100 + 150 + 212 = 462 below the top.
    Vec2 position{inner.width / 2, inner.height - kFirstRowDepth};
    for (const ChatData& row : chatDataList) {
        // The cell gets a copy of the row, so the list can be built again from `chatDataList`.
        addTo(chatScrollView, make<ChatCell>(row), position);
        position.y -= row.size.height;
    }
}

void ChatWindow::editBoxTextChanged(const std::string& text) {
    const bool hasText = !text.empty();
    restyle(sendButton, hasText ? "Common/btn_green.png" : "Common/btn_grey.png", hasText);
    sendArrowSprite->setFrame(hasText ? "ChatWindow/Arrow.png" : "ChatWindow/Arrow_Grey.png");
    charLimitLabel->setText(formatted("%zu/%d", text.size(), kLongestMessage));
}

void ChatWindow::HD_onSentBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    std::string text = messageBox->getText();
    // An empty message is neither sent nor a reason to close the window.
    if (text.empty()) return;
    if (game().isAbusiveWord(text)) game().getReplaceString(text, game().getAbusiveWord(text), "LOVE");
    // No row is added here; the sender's own message comes back from the service like anybody
    // else's. The emoji index and the receiver keep their defaults.
    ChatMessage{CHAT_MESSAGE_TEXT, playerSeatIndex, text}.send();
    messageBox->setText("");
    // Called directly, so that the button and counter are reset whether or not setText raises the
    // changed event.
    editBoxTextChanged("");
    forceDismiss();
}

void ChatWindow::forceDismiss() {
    // Callers need not know whether the window is open. Without this check, a call on a closed
    // window would still ask for the banner.
    if (!popups().isOpen(this)) return;
    showBanner(ZNative::AD_TYPE_TABLE_BANNER);
    popups().dismissPopup(this);
}

}  // namespace Tarlow
