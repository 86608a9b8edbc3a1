/*
 * Builds one row of the chat list from a layout that holds the parts of each kind of row. The
 * row's type decides which elements become nodes: a hint takes one plate, while a message takes
 * the header, text box and name of its own side. The row works on its own copy of the data and
 * does not change after it is built.
 */
#include "social/ChatCell.h"

#include "social/ChatParts.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor chatCellAssetList;

constexpr const char* kMuteHint =
    "To stop receiving messages from other players, you can click on their profile and press the mute button";
constexpr const char* kLoginHint = "Login with Google from the Main Menu Settings to send CHAT from the next game";

constexpr TextStyle kHint{.size = 25, .align = HAlign::Left, .shrinks = true, .lineSpacing = -5};
constexpr Size kMuteHintBox{800, 80};
constexpr Size kLoginHintBox{550, 80};
constexpr Vec2 kLoginHintShift{75, 0};
constexpr Vec2 kLoginIconShift{-285, 0};
constexpr float kHintExtraHeight = 20;

constexpr TextStyle kOtherName{.size = 30, .align = HAlign::Left, .shrinks = true};
constexpr TextStyle kOwnName{.size = 25, .align = HAlign::Left, .shrinks = true};
constexpr int kLongestName = 14;
constexpr float kMessageMargin = 15;
/// The name's bar covers the top of the box.
constexpr Vec2 kMessageDrop{0, 8};

}  // namespace

// The base is initialised first, so `data.size` is read before the parameter is moved into the
// member.
ChatCell::ChatCell(ChatData data) : GameWidget(chatCellAssetList, data.size), data(std::move(data)) {}

void ChatCell::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("ChatCell", "ChatWindow");
}

Node* ChatCell::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    // A hint returns here for each element, so its empty name and message never reach the code
    // below.
    if (data.isHint()) return element.is("Rect", "Chat_Header") ? addHint(element) : nullptr;

    const bool isOwn = data.type == CHAT_DATA_OWN_MESSAGE;
    if (element.is("Rect", isOwn ? "Self_Chat_Header" : "Chat_Header")) return add(nineSlice(element), element);
    if (element.is("Rect", isOwn ? "Chat_Text_Basse2" : "Chat_Text_Basse1")) return addMessage(element);
    if (element.is("Label", "oppName") && !isOwn)
        return addName(element, data.name + " (" + data.senderId + ")", kOtherName);
    if (element.is("Label", "myName") && isOwn) return addName(element, data.name, kOwnName);
    return nullptr;
}

/// A hint spans both sides.
Node* ChatCell::addHint(const ZLayer::LayoutData& element) {
    // The element covers one half, and positions are centres. With x 200 and width 400 it spans 0
    // to 400, so the plate is centred on 400 and spans 0 to 800.
    const Vec2 centre = element.position + Vec2{element.size.width / 2, 0};
    const Size size{2 * element.size.width, element.size.height + kHintExtraHeight};
    Node* plate = add(nineSlice(element.frameName(), size), centre);
    if (data.type == CHAT_DATA_MUTE_HINT) {
        add(label(kMuteHint, kHint.within(kMuteHintBox)), centre);
    } else {
        add(sprite("Common/Google.png"), centre + kLoginIconShift);
        add(label(kLoginHint, kHint.within(kLoginHintBox)), centre + kLoginHintShift);
    }
    return plate;
}

Node* ChatCell::addMessage(const ZLayer::LayoutData& element) {
    // A short text gets the full box width too, so that left-aligned messages start at the same x
    // in each row.
    Label* said = chatText(data.message)->setBox({kChatTextWidth, 0})->setAlignment(HAlign::Left);
    const Size size{element.size.width, chatBoxHeight(element.size.height, said)};
    // Lowering the centre by half the height pins the top edge 15 above the element. A box 90 high
    // has its centre at -30 and reaches from 15 down to -75.
    const Vec2 centre = element.position + Vec2{0, kMessageMargin - size.height / 2};
    add(nineSlice("ChatWindow/Chat_Text_Basse.png", size), centre, -1);
    return add(said, centre - kMessageDrop);
}

/// Another player's rows give the player id after the name; the user's own rows give the name alone.
Node* ChatCell::addName(const ZLayer::LayoutData& element, const std::string& name, TextStyle style) {
    return add(playersWords(game().getTrimmedString(name, true, kLongestName), style.within(element.size)), element);
}

}  // namespace Tarlow
