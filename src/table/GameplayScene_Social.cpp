/*
 * Handles what players do to each other at the table: chat, emojis, gifts and profile cards, along
 * with the banner ads and the popup buttons. listenToPlayers hooks the socket messages to their
 * handlers, which turn a seat or id into a player widget and place bubbles or gift animations by
 * its picture. mutedPlayerIds is shared by them: chat is filtered through it, gifts from its
 * members are not shown, and the profile popup receives it. The table banner gives way to the chat
 * window, so showTableBanner checks for that popup first.
 */
#include <algorithm>

#include "core/screen/Ads.h"
#include "engine/io/Files.h"
#include "server/SocketManager.h"
#include "skeleton/Skeleton.h"
#include "social/ChatBubble.h"
#include "social/ChatMessage.h"
#include "social/ChatTurnOn.h"
#include "social/ChatWindow.h"
#include "social/EmojiPopup.h"
#include "social/GameMenu.h"
#include "table/GameplayScene.h"
#include "table/OnlineGame.h"
#include "table/PlayerProfileWidget.h"

namespace Tarlow {
namespace {

constexpr TextStyle kBigCaption{.size = 80,
                                .textColour = {255, 247, 101},
                                .lineSpacing = -30,
                                .outline = {{126, 59, 22}, 5},
                                .shadow = {kBlack.withAlpha(100), {0, -10}}};
// Distance beyond the screen's edge at which the caption starts and ends, so that it is out of
// sight at both.
constexpr float kCaptionMargin = 200;
constexpr float kCaptionDropTime = 0.25f;
constexpr float kCaptionRestTime = 0.5f;

constexpr Vec2 kBubbleLift{0, 110};
/// Beside a picture, from its middle to the tip of the bubble's tail.
constexpr float kBubbleSideStep = 75;
/// How far a bubble over a picture reaches: a seat within it above gets covered.
constexpr Size kBubbleReach{300, 400};

constexpr float kGiftFlightTime = 0.75f;
constexpr float kGiftShowTime = 3;
constexpr float kGiftShrinkTime = 0.2f;
constexpr float kGiftSettleTime = 1;
// After its show a gift shrinks to half size and stays by the receiver's gift button.
constexpr float kSettledGiftScale = 0.5f;

// The id used for finding seats and naming bubbles. Chat lines carry kPlayerId instead, so the two
// must not be mixed.
std::string idAt(int seat) { return game().seatedPlayer(seat)->getStrValueFor(PlayerDetailVO::kId); }

/// Whether the configuration knows the gift, and its animation is on the device.
bool canShowGift(int giftId) {
    // Both conditions matter: a gift the configuration lists may still lack its animation file,
    // and loading it would then have nothing to show.
    const ValueVector& gifts = game().globalConfigVO->section("gift_config")["list"].asVector();
    return std::ranges::any_of(gifts, [giftId](const Value& gift) { return gift["gID"].asInt() == giftId; }) &&
           files().exists(game().getGiftSpinePath(giftId) + ".json");
}

}  // namespace

void GameplayScene::listenToPlayers() {
    sockets().inGameChatListener.assign(this, &GameplayScene::onInGameChatListener);
    sockets().userDetailsListener.assign(this, &GameplayScene::onUserDetailsListener);
    sockets().giftReceiveListener.assign(this, &GameplayScene::onGiftReceiveListener);
}

// Fills the list from the user's own record, so the user must be seated and mySeatIndex set before
// this runs.
void GameplayScene::initializeMutedPlayers() {
    const auto user = game().seatedPlayer(mySeatIndex);
    for (const Value& id : user->getVO()[PlayerDetailVO::kChatMuteUserIds].asVector())
        mutedPlayerIds.insert(id.asString());
}

// Compares with kId, seat by seat. The result is null when nobody at the table has the id, for
// example after a muted player from an earlier game is looked up, so callers must check it.
PlayerProfileWidget* GameplayScene::getPlayerByPlayerId(const std::string& id) const {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (idAt(seat) == id) return playerWidgets[seat];
    }
    return nullptr;
}

void GameplayScene::setMutePlayerAtIndex(int playerIndex, bool mute) {
    if (isSeat(playerIndex)) playerWidgets[playerIndex]->setMuteChat(mute);
}

// A message that ChatMessage::accept turns down leaves no trace. An emoji becomes a bubble alone,
// while text goes to the chat window as well, marked as the user's own when the player ids match.
void GameplayScene::onInGameChatListener(const std::string& json) {
    const std::optional<ChatMessage> message = ChatMessage::accept(json, mutedPlayerIds);
    if (!message) return;
    const int seat = message->senderIndex;
    if (message->isEmoji()) return showBubble(seat, make<ChatBubble>(false, "", message->index));

    const auto sender = game().seatedPlayer(seat);
    const std::string playerId = sender->getStrValueFor(PlayerDetailVO::kPlayerId);
    const bool isOwn = playerId == playerText(PlayerDetailVO::kPlayerId);
    chatWindow->addMessage(isOwn ? CHAT_DATA_OWN_MESSAGE : CHAT_DATA_OTHER_MESSAGE,
                           sender->getStrValueFor(PlayerDetailVO::kName), playerId, message->text);
    showSpeechBubble(seat, message->text);
}

void GameplayScene::showSpeechBubble(int seat, const std::string& text) {
    showBubble(seat, make<ChatBubble>(true, text, 0));
}

/// A player has one bubble at a time. Over a seat that has another close above it, the bubble opens sideways,
/// towards the middle of the table, and so covers neither seat.
void GameplayScene::showBubble(int seat, ChatBubble* bubble) {
    // Named after the player so that the next bubble can find this one. The old bubble is removed
    // before the new one joins the layer, or the search by name could hit the new one.
    bubble->setName(idAt(seat));
    bubbleLayer->removeChild(bubbleLayer->getChildByName(bubble->getName()));
    const Vec2 picture = playerWidgets[seat]->profilePicPosition();
    const bool isSeatAbove = std::ranges::any_of(playerWidgets, [&](const PlayerProfileWidget* other) {
        if (!other) return false;
        const Vec2 step = other->profilePicPosition() - picture;
        // The step must be above zero, which rules out the seat itself. A picture 200 to the side
        // and 350 higher counts as above; one 450 higher is out of reach.
        return step.y > 0 && step.y < kBubbleReach.height && std::abs(step.x) < kBubbleReach.width;
    });
    if (!isSeatAbove) return (void)addTo(bubbleLayer, bubble, picture + kBubbleLift);

    // A picture left of the centre opens its bubble to the right, 75 from its middle, and one on
    // the right does the reverse.
    const bool opensRight = picture.x < visibleCentre().x;
    bubble->setOpening(opensRight ? ChatBubble::Opening::Right : ChatBubble::Opening::Left);
    addTo(bubbleLayer, bubble, picture + Vec2{opensRight ? kBubbleSideStep : -kBubbleSideStep, 0});
}

void GameplayScene::onUserDetailsListener(const std::string& json) {
    // A second tap on a picture may have gone out before the first was answered. A table that is being left opens
    // no card: it would stand over the next scene and hold on to the table's list of muted players.
    if (curState < TABLE_STATE_BIDDING || popups().getPopupWithId(POPUP_ID_PLAYER_PROFILE)) return;
    if (scenes().getCurrentScene() != this) return;
    const ValueMap message = readMessage(json);
    if (PlayerProfileWidget* seat = getPlayerByPlayerId(message["data"]["friendId"].asString()))
        seat->showProfilePopup(message["data"]["flag"].asInt(), mutedPlayerIds);
}

// Sends the gift without drawing it. The animation starts in onGiftReceiveListener, when the
// service reports the gift.
void GameplayScene::sendGiftTo(int receiverIndex, int giftId) {
    game().logEvent("gift_send", "gift_" + std::to_string(giftId), "gift_send");
    sockets().emit(EMIT_SEND_GIFT,
                   {{"giftId", giftId}, {"senderIndex", mySeatIndex}, {"receiverIndex", receiverIndex}});
}

void GameplayScene::onGiftReceiveListener(const std::string& json) {
    const ValueMap message = readMessage(json);
    const int giftId = message["giftId"].asInt();
    const std::optional<int> sender = seatIn(message["senderIndex"]);
    const std::optional<int> receiver = seatIn(message["receiverIndex"]);
    // Invalid seats and gifts that cannot be shown end here, before the receiver's current gift is
    // touched.
    if (!sender || !receiver || !canShowGift(giftId)) return;

    // A reference to the receiver's slot, so a receiver shows one gift at a time. The slot is
    // emptied before the old animation goes, which leaves no dangling pointer if the muted check
    // below returns.
    Skeleton*& gift = giftAnimations[*receiver];
    removeChild(std::exchange(gift, nullptr));
    if (mutedPlayerIds.contains(idAt(*sender))) return;

    const PlayerProfileWidget* seat = playerWidgets[*receiver];
    // Starts at the sender's picture; the actions below carry it to the receiver.
    gift = add(make<Skeleton>(game().getGiftSpinePath(giftId)), playerWidgets[*sender]->profilePicPosition());
    gift->setName(game().getGiftName(giftId));
    gift->play(0, "Idle");
    // Uses the same time as the flight below, so a change to kGiftFlightTime keeps the two in
    // step.
    gift->queue(1, "Animation", false, kGiftFlightTime);
    gift->runAction(sequence(moveTo(kGiftFlightTime, seat->profilePicPosition()), delay(kGiftShowTime),
                             scaleTo(kGiftShrinkTime, kSettledGiftScale),
                             moveTo(kGiftSettleTime, seat->giftButtonPosition())));
    // The sound is found by the name given above: a gift called Rose would play sounds/Rose.mp3.
    game().playSFX("sounds/" + gift->getName() + ".mp3");
}

// The caption drops in from above the screen, rests in the middle and leaves below the lower edge.
// With 0.25 seconds for each drop and 0.5 of rest it lasts one second and then removes itself.
void GameplayScene::showBannerInfo(const std::string& text) {
    game().playSFX("sounds/25_RoundRevealSFX.mp3");
    const auto dropTo = [](float y) {
        return eased(ease::backInOut, moveTo(kCaptionDropTime, {visibleCentre().x, y}));
    };
    Label* caption = add(label(text, kBigCaption), {visibleCentre().x, visibleSize().height + kCaptionMargin});
    caption->runAction(
        sequence(dropTo(visibleCentre().y), delay(kCaptionRestTime), dropTo(-kCaptionMargin), removeSelf()));
}

void GameplayScene::initializeAds() {
    hideBanner(AD_TYPE_MENU_BANNER);
    // Logged only when a banner is ready, so the count does not include tables that had none to
    // show.
    if (isAdReady(AD_TYPE_TABLE_BANNER)) game().logEvent("banner_ads", modeName("ingame_", gameMode), "banner_ads");
    showTableBanner();
    loadInterstitials();
}

// Keeps the banner off the chat window, for which HD_onChatBtnClick hides it.
void GameplayScene::showTableBanner() {
    if (!popups().getPopupWithId(POPUP_ID_CHAT_WINDOW)) showBanner(AD_TYPE_TABLE_BANNER);
}

void GameplayScene::HD_onChatBtnClick(ZButton*) {
    if (isChatSwitchedOff()) {
        openPopup<ChatTurnOn>();
    } else if (!popups().isOpen(chatWindow)) {
        hideBanner(AD_TYPE_TABLE_BANNER);
        popups().AddAndShowPopup(chatWindow);
    }
}

void GameplayScene::HD_onEmojiBtnClick(ZButton*) {
    auto* popup = openPopup<EmojiPopup>(mySeatIndex, 1);
    if (hand.cards().empty()) return;
    // Raised and resting cards differ in height, so the whole hand is searched: tops at 210 and
    // 180 give 180. With an empty hand the popup keeps its own position.
    float lowestTop = hand.cards().front()->getWorldBounds().top();
    for (const Card* card : hand.cards()) lowestTop = std::min(lowestTop, card->getWorldBounds().top());
    popup->keepAbove(lowestTop);
}

void GameplayScene::HD_onMenuBtnClick(ZButton*) {
    popups().AddAndShowPopup(make<GameMenu>(lobbyId, gameMode), kMenuZOrder);
}

}  // namespace Tarlow
