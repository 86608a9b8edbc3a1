/*
 * Shows a player's card, from one layout for the user and another for other players. An element is
 * offered first to the close button, then to the social parts, and then to the labels or the
 * pictures according to its type; what nobody claims is not drawn. Fixed texts and plain figures
 * come from two tables keyed by element name, and the rest is matched by hand. Muting goes through
 * setMuted(), which keeps the set of muted players, the card, the table and the server in step.
 */
#include "social/PlayerProfilePopup.h"

#include "competition/ArenaTypes.h"
#include "core/data/PlayerRecord.h"
#include "core/screen/DeckPicture.h"
#include "core/screen/Pictures.h"
#include "engine/base/Strings.h"
#include "engine/scene/Progress.h"
#include "framework/ZProfilePic.h"
#include "server/SocketManager.h"
#include "skeleton/Skeleton.h"
#include "table/GameplayScene.h"

namespace Tarlow {
namespace {

using Player = PlayerDetailVO;

const ZLayer::AssetDescriptor playerProfileAssetList{
    .plistList = {"PlayerProfilePopup/PlayerProfilePopup.plist", "Leaderboard/leaderboard.plist"}};

constexpr const char* kAnalyticsName = "PlayerProfilePopup";
constexpr int kLongestName = 14;
constexpr float kDeckScale = 0.36f;

constexpr Colour kFigureGold{255, 180, 0};
constexpr Colour kLevelBrown{124, 62, 23};

constexpr TextStyle centred(int size, Colour colour = kWhite) {
    return {.size = size, .textColour = colour, .shrinks = true};
}

constexpr TextStyle fromLeft(int size, Colour colour = kWhite) {
    return {.size = size, .textColour = colour, .align = HAlign::Left, .shrinks = true};
}

constexpr bool kBold = true;

// A line of fixed text. The element must equal the name in the layout exactly, and a row that
// leaves out the last field is not bold.
struct Caption {
    std::string_view element;
    const char* text;
    TextStyle style;
    bool isBold = false;
};

constexpr Caption kCaptions[] = {
    {"playerId", "Player ID:", fromLeft(25)},
    {"leaderboardfinish", "Leaderboard Finish", centred(40)},
    {"classicWon", "Classic Mode Games Won", fromLeft(36), kBold},
    {"quickWon", "Quick Mode Games Won", fromLeft(36), kBold},
    {"totalWin", "Total Winnings", fromLeft(36), kBold},
    {"bidsMet", "Bids Met", fromLeft(36), kBold},
    {"streak", "Win Streak", fromLeft(36), kBold},
    {"inventoryMsg", "You can get more items from by purchasing them from the inventory.", centred(29)},
};

// A line whose text is worked out from the player's record by a function. Colour and alignment are
// not in the row, since buildLabel gives all figures the same gold and sets them from the left.
struct Figure {
    std::string_view element;
    std::string (*text)(const Player&);
    int size;
    bool isBold = false;
};

// A further figure needs only a row here and a label of that name in the layout.
constexpr Figure kFigures[] = {
    {"classicValue", classicGamesWon, 36},     {"quickValue", quickGamesWon, 36, kBold},
    {"playerCoins", totalWinnings, 40},        {"bidsMetValue", shareOfBidsMet, 36},
    {"streakvalue", bestWinStreak, 36, kBold},
};

}  // namespace

PlayerProfilePopup::PlayerProfilePopup(int playerIndex, int mySeatIndex, int friendFlag,
                                       std::set<std::string>& mutedPlayerIds)
    : GamePopup(playerProfileAssetList, POPUP_ID_PLAYER_PROFILE),
      playerIndex(playerIndex),
      isOwnProfile(playerIndex == mySeatIndex || playerIndex == -1),
      friendFlag(friendFlag),
      player(playerIndex == -1 ? *game().playerVO : *game().seatedPlayer(playerIndex)),
      mutedPlayerIds(mutedPlayerIds) {
    init(false);
}

void PlayerProfilePopup::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    // Both layouts are read from the same folder; only the file differs.
    LoadLayout(isOwnProfile ? "UserPlayerProfilePopup" : "PlayerProfilePopup", "PlayerProfilePopup");
    // Uses the mute button and the message label unchecked. They are made while the layout loads,
    // and the user's own card goes without them, so this must stay after LoadLayout and behind the
    // test.
    if (!isOwnProfile) showMuteState();
    listenForBackKey(this, [this] { popups().dismissPopup(this); });
}

Node* PlayerProfilePopup::CreateCustomLayoutObject(LayoutData element) {
    if (element.is("Button2", "btn_close"))
        return add(spriteButton(element, &PlayerProfilePopup::HD_onCloseBtnClick), element);
    // An element refused here still goes on to the next step. For a stranger "Inner_Rows_7" is
    // passed to buildPicture, which does not know it either, and so it is left out.
    if (Node* part = buildSocialPart(element)) return part;
    return element.type == "Label" ? buildLabel(element) : buildPicture(element);
}

Node* PlayerProfilePopup::buildPicture(const LayoutData& element) {
    // Fits the picture to its element instead of keeping the size of the frame.
    const auto addSized = [&](const std::string& frame) { return add(sizedSprite(frame, element.size), element); };
    if (element.is("Rect", "bg")) return add(panel(element), element);
    if (element.is("Profile", "profileMask")) {
        return add(make<ZLayer::ZProfilePic>(number(Player::kImage), number(Player::kInventorySelectedFrame),
                                             element.size, player.getStrValueFor(Player::kFacebookId)),
                   element);
    }
    if (element.is("Image", "flag"))
        return addSized("CountryList/" + game().getCountryCode(number(Player::kCountry)) + ".png");
    // The number is checked before it goes into a file name, so a player without a crown gets no
    // picture. A crown of 3 would give "Common/crown_3.png".
    if (const int crown = number(Player::kLastUnlockedCrownId); element.is("Rect", "crown") && isCrownId(crown))
        return addSized(formatted("Common/crown_%d.png", crown));
    if (element.is("Rect", "progressBar")) return addProgressBar(element);
    if (element.is("Rect", "card"))
        return add(scaled(deckPicture(number(Player::kInventorySelectedCard)), kDeckScale), element);
    return nullptr;
}

Node* PlayerProfilePopup::buildLabel(const LayoutData& element) {
    const std::string& name = element.name;
    // Common to the lines below: the style is bound to the element's size, so that long text
    // shrinks to fit, and bold is switched on afterwards because it is not part of the style.
    const auto text = [&](const std::string& key, const TextStyle& style, bool isBold = false) {
        Label* line = label(key, style.within(element.size));
        if (isBold) line->setBold(true);
        return add(line, element);
    };
    // The tables are searched first, so a name listed in them never reaches the tests further
    // down.
    for (const Caption& caption : kCaptions) {
        if (name == caption.element) return text(caption.text, caption.style, caption.isBold);
    }
    for (const Figure& figure : kFigures) {
        if (name == figure.element) return text(figure.text(player), fromLeft(figure.size, kFigureGold), figure.isBold);
    }
    if (name == "title") return add(header("PROFILE", 55), element);
    if (name == "playerName") {
        // The name is trimmed to the limit of 14 first, and only the result is fitted to the
        // element. The user's own card has room for larger type, here as in the level and the
        // player ID.
        const std::string shownName = game().getTrimmedString(player.getStrValueFor(Player::kName), true, kLongestName);
        return add(playersWords(shownName, fromLeft(isOwnProfile ? 46 : 35, kFigureGold).within(element.size)),
                   element);
    }
    if (name == "levelNum")
        return text(std::to_string(number(Player::kLevel)), centred(isOwnProfile ? 39 : 32, kLevelBrown));
    if (name == "xpInfo")
        return text(formatted("%d/%d", number(Player::kXp), number(Player::kEndXp)), centred(35, kFigureGold));
    if (name == "playerId2")
        return text(player.getStrValueFor(Player::kPlayerId), fromLeft(isOwnProfile ? 31 : 25, kFigureGold));
    // Only the user's own card shows it, and the seat's entry does not follow what is spent at the table.
    if (name == "playerCash") return text(game().getDigitInNumberFormat(playerNumber(Player::kCash)), fromLeft(40));
    if (name == "card") return text(game().getCardName(number(Player::kInventorySelectedCard)), centred(36));
    if (element.isLike("Label", "leaderboard_")) {
        const Value& finishes = player.getVO()[Player::kLeaderboardPlacements];
        // The number in the element's name counts from 1 and the list from 0: number 2 reads entry
        // 1.
        return text(std::to_string(finishes.at(getIndexFromLayoutNameString(name) - 1).asInt()), centred(40));
    }
    return nullptr;
}

/// What only another player's layout has.
Node* PlayerProfilePopup::buildSocialPart(const LayoutData& element) {
    // The row, the icon and the caption that mark a friend appear together or not at all.
    if (friendFlag == kFriend) {
        if (element.is("Rect", "Inner_Rows_7")) return add(nineSlice("Common/Inner_Rows.png", element.size), element);
        if (element.is("Rect", "Friend")) return add(sprite(element), element);
        if (element.is("Label", "friends")) return add(label("Friends", centred(25).within(element.size)), element);
    }
    if (element.is("Button2", "addFriend")) return addFriendButton(element);
    if (element.is("Button2", "report")) {
        ZLayer::ZButton* report = add(greyButton("Report", nullptr, 35), element);
        report->setEnabled(false);
        return report;
    }
    if (element.is("Label", "chat")) return add(label("Chat", centred(40).within(element.size)), element);
    // Empty at first; showMuteState() writes the text once the layout is complete.
    if (element.is("Label", "chatMsg"))
        return chatMessageLabel = add(label("", centred(22).within(element.size)), element);
    // Kept, because showMuteState() changes its look whenever the setting changes.
    if (element.is("Button2", "chatMute")) {
        const auto onClick = handler(&PlayerProfilePopup::HD_onChatBtnClick);
        return chatMuteButton = add(ZLayer::ZButton::createZButton("Common", "btn_chatMute", onClick), element);
    }
    // Has the same handler as the mute button, so it also switches the chat back on when pressed
    // again.
    if (element.is("Button2", "blockChat"))
        return add(spriteButton(element, &PlayerProfilePopup::HD_onChatBtnClick), element);
    if (element.is("Button2", "blockGift"))
        return add(spriteButton(element, &PlayerProfilePopup::HD_onGiftBtnClick), element);
    return nullptr;
}

Node* PlayerProfilePopup::addProgressBar(const LayoutData& element) {
    auto* bar = add(make<Progress>(sprite(element)->getFrame(), Progress::Shape::FromLeft), element);
    // The bar takes the size of its element rather than that of the picture that fills it.
    bar->setContentSize(element.size);
    bar->setPercentage(levelPercent(player));
    return bar;
}

Node* PlayerProfilePopup::addFriendButton(const LayoutData& element) {
    // Only a stranger gets a button that works. While a request is open in either direction the
    // button is grey and disabled, and in any other state, such as that of a friend, there is
    // none.
    if (friendFlag == kStranger)
        return add(greenButton("Add Friend", &PlayerProfilePopup::HD_onFriendRequestClick, 30), element);
    if (friendFlag != kAsked && friendFlag != kAskedBy) return nullptr;
    ZLayer::ZButton* waiting = add(greyButton("Add Friend", nullptr, 30), element);
    waiting->setEnabled(false);
    return waiting;
}

void PlayerProfilePopup::showMuteState() {
    // Read from the set anew, so the set must be changed before this is called.
    const bool isMuted = mutedPlayerIds.contains(id());
    chatMuteButton->setBright(!isMuted);
    chatMessageLabel->setText(game().getLanguageString(isMuted ? "Chat, Gifts and Emojis are switched off right now"
                                                               : "Chat, Gifts and Emojis are switched on right now"));
}

void PlayerProfilePopup::HD_onCloseBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    popups().dismissPopup(this);
}

void PlayerProfilePopup::HD_onFriendRequestClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    game().logEvent("friend_request", "add_friend_button", "friend_request");
    // The request needs the table's number, so away from an online table nothing is sent and the
    // card merely closes.
    if (const auto* table = findAncestor<GameplayScene>())
        sockets().emit(EMIT_FRIEND_REQUEST, {{"friendId", id()}, {"tableId", table->getTableId()}});
    popups().dismissPopup(this);
}

void PlayerProfilePopup::HD_onChatBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    // Flips the present state: a player found in the set is unmuted, one not found is muted.
    setMuted(!mutedPlayerIds.contains(id()));
}

/// Gifts cannot be blocked apart from the chat.
void PlayerProfilePopup::HD_onGiftBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    // Can only mute. Pressed for a player already muted, it leaves the set as it was, though the
    // table and the server are told again.
    setMuted(true);
}

// Adding an ID that is there, or removing one that is not, changes nothing, so callers need not
// check the state first.
void PlayerProfilePopup::setMuted(bool mute) {
    if (mute) {
        mutedPlayerIds.insert(id());
    } else {
        mutedPlayerIds.erase(id());
    }
    showMuteState();
    // The table knows players by seat, whereas the set and the server use the player's ID. Without
    // an online table only this step is left out.
    if (auto* table = findAncestor<GameplayScene>()) table->setMutePlayerAtIndex(playerIndex, mute);
    // Sends the resulting state and not a flip, so a repeated message means the same as the first.
    sockets().emit(EMIT_MUTE_PLAYER, {{"playerId", id()}, {"mute", mute}});
}

}  // namespace Tarlow
