/*
 * Fills one row of a hub list according to its tab: friends get a tick box and a sent badge,
 * recent players a button to add them, and requests a text with two answers. Ticks go straight to
 * the hub's selection. Answers and friend requests go to the server, and the list is fetched again
 * both at once and after a successful answer to a friend request. The row looks up the hub through
 * PWFPopup::current() each time, as the hub may have closed meanwhile.
 */
#include "friends/hub/ScrollCell.h"

#include "engine/render/Pictures.h"
#include "engine/ui/CheckBox.h"
#include "friends/Challenges.h"
#include "friends/hub/PWFPopup.h"
#include "friends/hub/RemovePlayer.h"
#include "lobby/Stakes.h"
#include "server/ServerManager.h"

namespace Tarlow {
namespace {

constexpr TextStyle kName{.size = 30, .align = HAlign::Left, .shadow = {kBlack, {0, -2}}};
constexpr TextStyle kLargeName{.size = 35, .align = HAlign::Left, .shadow = {kBlack, {0, -2}}};
constexpr TextStyle kLevel{.size = 25, .outline = {kBlack, 2}};
constexpr TextStyle kSubText{.size = 25, .align = HAlign::Left};
/// Room for the coins before a challenge's text.
constexpr Vec2 kChallengeTextShift{65, 0};
constexpr Vec2 kCaptionDrop{0, 20};
constexpr int kAnswerSize = 20;
constexpr Vec2 kMarkLift{0, 34};

/// The caption is small, so a tick or a cross above it says the same at a glance.
Node* withMark(ZLayer::ZButton* button, const ZLayer::LayoutData& element) {
    Label* caption = button->getTitle();
    // The caption drops by 20 and the mark sits 34 above the caption's centre, so the mark ends up
    // 14 above where the caption used to be.
    caption->setPosition(caption->getPosition() - kCaptionDrop);
    addTo(caption, sprite(element), caption->getContentSize().centre() + kMarkLift);
    return button;
}

void refetch(TabType tab) {
    // An answer can arrive after the hub has closed; then there is nothing to refresh.
    if (PWFPopup* hub = PWFPopup::current()) hub->refreshTab(tab);
}

/// The list is fetched while the change is still on its way and may overtake it, so it is fetched again afterwards.
auto thenRefetch(TabType tab, void (*onAnswer)(ErrorCode, const std::string&) = nullptr) {
    // Captures the tab and a plain function but not the row, which the first fetch may already
    // have replaced.
    return [tab, onAnswer](ErrorCode code, const std::string& answer) {
        // The handler sees failures too, while the list is fetched again only on success.
        if (onAnswer) onAnswer(code, answer);
        if (code == ERROR_CODE_OK) refetch(tab);
    };
}

}  // namespace

// By the time challengeId is set, `row` has been moved into the base class, so it is read from
// rowData. Bases are initialised before members, which makes this order sound.
ScrollCell::ScrollCell(TabType tab, Size size, ValueMap row, bool selected)
    : PlayerCell(size, std::move(row)),
      tabType(tab),
      challengeId(rowData["challengeId"].asString()),
      startsSelected(selected) {}

void ScrollCell::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("AddFriendsScrollCell");
}

// The common parts come first, then the level, which all tabs share. Requests branch off before
// "nameLarge" because their rows use the smaller "name". What is left after the friends' lists is
// the tab of recent players, with its button to add one.
Node* ScrollCell::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (Node* common = PlayerCell::CreateCustomLayoutObject(element)) return common;
    if (element.is("Label", "level")) return add(levelLabel(kLevel.within(element.size)), element);
    if (tabType == TAB_TYPE_REQUESTS) return buildRequestElement(element);

    if (element.is("Label", "nameLarge")) return add(nameLabel(kLargeName.within(element.size)), element);
    if (listsFriends(tabType)) return buildFriendElement(element);
    if (element.is("Button2", "addFriend"))
        return withAddPlayerIcon(add(greenButton("", &ScrollCell::HD_OnAddAsFriendClick, 5), element), 0.5f);
    return nullptr;
}

Node* ScrollCell::buildFriendElement(const ZLayer::LayoutData& element) {
    // For a friend who is offline the element matches none of the tests below either, so no node
    // is made. "delete" works the same way: outside the list of game friends it yields null.
    if (element.is("Rect", "online") && rowData["isOnline"].asInt() != 0) return add(sprite(element), element);
    if (element.is("Rect", "sent")) return addSentBadge(element);
    if (element.is("Button2", "challenge")) return addTickBox(element);
    if (element.is("Button2", "delete") && tabType == TAB_TYPE_GAME_FRIENDS)
        return add(zooming(spriteButton(element, &ScrollCell::HD_OnDeleteClick)), element);
    return nullptr;
}

// Friend requests and challenges share this tab and these two buttons. isChallenge() decides on
// the coins and the text here, and on what the buttons do later.
Node* ScrollCell::buildRequestElement(const ZLayer::LayoutData& element) {
    if (element.is("Label", "name")) return add(nameLabel(kName.within(element.size)), element);
    if (element.is("Label", "subText")) return addRequestText(element);
    if (element.is("Rect", "coinStack3") && isChallenge()) return add(sprite(element), element);
    if (element.is("Button2", "accept"))
        return withMark(add(greenButton("Accept", &ScrollCell::HD_OnAcceptFriendClick, kAnswerSize), element), element);
    if (element.is("Button2", "reject"))
        return withMark(add(redButton("Decline", &ScrollCell::HD_OnRejectFriendClick, kAnswerSize), element), element);
    return nullptr;
}

Node* ScrollCell::addSentBadge(const ZLayer::LayoutData& element) {
    Sprite* sentBadge = add(nineSlice("Common/Base_Claimed.png", element.size), element);
    addTo(sentBadge, label("Sent", {.size = 30, .box = element.size, .shrinks = true}), element.size.centre());
    // The badge and the tick box are opposites: while a challenge runs the badge shows and the box
    // is hidden, so the friend cannot be ticked again until the time is up.
    showWhileChallenged(sentBadge, true);
    return sentBadge;
}

Node* ScrollCell::addTickBox(const ZLayer::LayoutData& element) {
    auto* challengeCheckBox = make<CheckBox>(pictures().frame("AddFriendsScrollCell/check_normal.png"),
                                             pictures().frame("AddFriendsScrollCell/check_selected.png"));
    challengeCheckBox->setName("tick");
    challengeCheckBox->setSelected(startsSelected);
    // Set after the initial state, so that restoring a tick neither adds the id to the hub a
    // second time nor plays the sound.
    challengeCheckBox->setOnChange([this](bool selected) { selectedEvent(selected); });
    showWhileChallenged(add(challengeCheckBox, element), false);
    return challengeCheckBox;
}

Node* ScrollCell::addRequestText(const ZLayer::LayoutData& element) {
    const TextStyle style = kSubText.within(element.size);
    if (!isChallenge()) return add(label("Sent you a buddy request", style), element);

    // A displayBet of "500" gives "500 Lobby Challenge"; the space belongs to the translated part.
    // The text starts 65 further right to leave room for the coins.
    const std::string stake = game().getLobby(rowData["lobbyId"].asInt())["displayBet"].asString();
    return add(label(stake + game().getLanguageString(" Lobby Challenge"), style),
               element.position + kChallengeTextShift);
}

/// The node is `shown` while the player's challenge to this friend runs, and the opposite afterwards.
void ScrollCell::showWhileChallenged(Node* node, bool shown) {
    const float timeLeft = rowData["challengeRemainingTime"].asFloat();
    // With 30 seconds left, a node with `shown` true is visible now and hidden after 30 seconds,
    // and one with false the reverse. With no time left, the first is hidden and the second
    // visible at once, and no timer is started.
    node->setVisible((timeLeft > 0) == shown);
    if (timeLeft > 0) node->runAction(sequence(delay(timeLeft), call([node, shown] { node->setVisible(!shown); })));
}

void ScrollCell::selectedEvent(bool selected) {
    if (PWFPopup* hub = PWFPopup::current()) {
        selected ? hub->selectFriendInList(playerId()) : hub->deSelectFriendInList(playerId());
    }
    game().playSFX("sounds/16_UIToggleSFX.mp3");
}

void ScrollCell::HD_OnDeleteClick(ZLayer::ZButton*) {
    logPopupClick(PWFPopup::kAnalyticsName);
    // Nothing is removed yet: the dialog sends the request if the player confirms.
    openPopup<RemovePlayer>(playerId());
}

void ScrollCell::HD_OnAddAsFriendClick(ZLayer::ZButton*) {
    logPopupClick(PWFPopup::kAnalyticsName);
    server().sendFriendRequest(playerId(), thenRefetch(tabType, HD_OnFriendRequestComplete));
    refetch(tabType);
}

// A friend request is acknowledged with the handler for the friend limit, as accepting can be
// refused for that reason. A challenge is accepted only if chooseAffordableLobby() agrees to its
// lobby. The list is fetched again in each case.
void ScrollCell::HD_OnAcceptFriendClick(ZLayer::ZButton*) {
    if (!isChallenge()) {
        server().ackFriendRequest(playerId(), true, thenRefetch(tabType, HD_OnFriendRequestComplete));
    } else if (chooseAffordableLobby(rowData["lobbyId"].asInt(), "out_of_coins_challenge_accept")) {
        acceptChallenge(challengeId, rowData["privateCode"].asString());
    }
    refetch(tabType);
}

void ScrollCell::HD_OnRejectFriendClick(ZLayer::ZButton*) {
    if (isChallenge()) {
        answerChallenge(challengeId, CHALLENGE_FLAG_DECLINE);
    } else {
        // Declining adds no friend, so no handler for the limit is passed.
        server().ackFriendRequest(playerId(), false, thenRefetch(tabType));
    }
    refetch(tabType);
}

}  // namespace Tarlow
