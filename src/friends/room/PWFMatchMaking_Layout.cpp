#include "core/Settings.h"
#include "core/native/Native.h"
#include "core/screen/Coins.h"
#include "core/screen/Dealer.h"
#include "core/screen/Pictures.h"
#include "core/screen/Texts.h"
#include "framework/ZProfilePic.h"
#include "framework/ZSerialisationUtil.h"
#include "friends/room/PWFMatchMaking.h"
#include "skeleton/Skeleton.h"

namespace Tarlow {
namespace {

constexpr int kControlsZOrder = 1;
constexpr Vec2 kDealerOffset{25, -50};
/// An invitation button's caption makes room for the icon on its left.
constexpr float kInviteCaptionShift = 22;
constexpr float kInviteIconX = 48;

constexpr float kVsDelay = 0.5f;
constexpr float kVsSwellTime = 0.25f;
constexpr float kNoticeSlideTime = 0.33f;
constexpr float kNoticeStayTime = 3;
constexpr float kNoticeAway = 700;

constexpr TextStyle::Outline kInk{kBlack, 2};
constexpr TextStyle::Outline kPrizeRim{{236, 197, 82}, 2};
constexpr Colour kPrizeBrown{173, 84, 19};

constexpr TextStyle kVs{.size = 50, .outline = kInk};
constexpr TextStyle kPlayerName{.size = 30, .shrinks = true};
constexpr TextStyle kWinUpto{.size = 55, .colour = {245, 200, 59}, .shadow = {kBlack, {0, -5}}};
constexpr TextStyle kPrizeCaption{.size = 40, .textColour = kPrizeBrown, .outline = kPrizeRim};
constexpr TextStyle kPrize{.size = 40, .textColour = kPrizeBrown, .align = HAlign::Left, .outline = kPrizeRim};
constexpr TextStyle kFeeCaption{.size = 35, .outline = kInk};
constexpr TextStyle kFee{.size = 37, .align = HAlign::Left, .outline = kInk};
constexpr TextStyle kRounds{.size = 40, .outline = kInk};
constexpr TextStyle kCodeCaption{.size = 50, .align = HAlign::Right};
constexpr TextStyle kCode{.size = 50, .textColour = {255, 196, 144}, .align = HAlign::Left};
constexpr TextStyle kPleaseWait{.size = 40, .colour = {255, 255, 0}};

constexpr const char* kInvitation =
    "Hey! Let's play a \"%s\" game of Tarlow with entry fee \"%s\". \n"
    "Install the game for free from \n\n %s \n\n"
    "Enter room code \"%s\" in \"Play with Friends\" to join.";

std::string roundsText(int rounds) {
    return rounds == 1 ? "1 Round" : filledText("%d Rounds Match", {std::to_string(rounds)});
}

/// How far the notice slides in and out: 700, or as far as takes it beyond the edge of a wider screen.
Vec2 awayFrom(const Node& notice) {
    const float offScreen = visibleSize().width - notice.getPosition().x + notice.getContentSize().width / 2;
    return {std::max(kNoticeAway, offScreen), 0};
}

}  // namespace

void PWFMatchMaking::buildLayout() {
    for (Node** group : {&roomCodePanel, &ownerGroup, &guestGroup}) *group = add(make<Node>(), Vec2{}, kControlsZOrder);
    LoadLayout("PWFMatchMaking");
    vsBase->runAction(eased(
        ease::bounceOut, sequence(delay(kVsDelay), appear(), scaleTo(kVsSwellTime, 1.25f), scaleTo(kVsSwellTime, 1))));
}

Node* PWFMatchMaking::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Label", "title")) return add(header("PLAY WITH FRIENDS", 55), element);
    if (element.is("Button2", "btn_back"))
        return backButton = add(zooming(spriteButton(element, &PWFMatchMaking::onBackBtnClick)), element);
    if (element.is("Rect", "dealer")) return add(idleDealer(element.size.height), element.position + kDealerOffset);
    if (element.is("Rect", "sentNoti") && room.isChallenge) addChallengeSentNotice(element);

    if (Node* part = addSeatPart(element)) return part;
    if (Node* part = addStakePart(element)) return part;
    if (Node* part = addRoomCodePart(element)) return part;
    return addStartPart(element);
}

Node* PWFMatchMaking::addSeatPart(const ZLayer::LayoutData& element) {
    if (element.is("Rect", "Cross"))
        return add(looping(make<Skeleton>("res/spine/matchMaking/skeleton"), "BG_VFX"), element);
    if (element.is("Rect", "Vs_Base")) return vsBase = add(hidden(sprite(element)), element);
    if (element.is("Label", "vs")) return addTo(vsBase, label("Vs", kVs), vsBase->getContentSize().centre());

    PlayerDetails& seat = seats[getIndexFromLayoutNameString(element.name) % kSeatCount];
    if (element.isLike("profile", "player"))
        return seat.profilePic = add(make<ZLayer::ZProfilePic>(0, 1, element.size), element);
    if (element.isLike("Rect", "namePlate"))
        return seat.namePlate = add(nineSlice("Common/Oval_Bg.png", element.size), element);
    if (element.isLike("Label", "playerName"))
        return seat.nameLabel = add(label("", kPlayerName.within(element.size)), element);
    return nullptr;
}

Node* PWFMatchMaking::addStakePart(const ZLayer::LayoutData& element) {
    if (element.is("Label", "winUpto")) return add(label("Win Upto", kWinUpto), element);
    if (element.is("Label", "winupto")) return add(label("First Place", kPrizeCaption)->setBold(true), element);
    if (element.is("Label", "betText")) return add(label("Entry Fee", kFeeCaption.within(element.size)), element);
    if (element.is("Label", "roundCount")) return add(label(roundsText(room.rounds), kRounds), element);
    if (element.is("Label", "entryAmt"))
        return add(label(game().getLobby(room.lobbyId)["displayBet"].asString(), kFee.within(element.size)), element);
    if (element.is("Label", "winAmt")) {
        const int prize = game().getLobby(room.lobbyId)["rewards"]["coins"].at(0).asInt();
        return add(label(std::to_string(prize), kPrize.within(element.size)), element);
    }
    return nullptr;
}

Node* PWFMatchMaking::addRoomCodePart(const ZLayer::LayoutData& element) {
    const auto addText = [&](const std::string& key, const TextStyle& style) {
        return addTo(roomCodePanel, label(key, style.within(element.size)), element);
    };
    if (element.is("Rect", "Base_Transparent_Image")) return addTo(roomCodePanel, nineSlice(element), element);
    if (element.is("Label", "roomCodeText")) return addText("Room Code:", kCodeCaption);
    if (element.is("Label", "roomCode")) return addText(room.privateCode, kCode);
    if (element.is("Label", "shareInfo"))
        return addText("*Share this Room Code with your friends and ask them to join", {.size = 26});
    if (element.is("Button2", "whatsapp")) return addInviteButton(element, "Whatsapp", SHARE_TYPE_WHATSAPP);
    if (element.is("Button2", "share")) return addInviteButton(element, "Share", SHARE_TYPE_TEXT);
    return nullptr;
}

Node* PWFMatchMaking::addStartPart(const ZLayer::LayoutData& element) {
    if (element.is("Button2", "start"))
        return startButton = addTo(ownerGroup, greenButton("Start", &PWFMatchMaking::onStartBtnClick, 60), element);
    if (element.is("Rect", "Arrow")) return addPlayersArrow = addTo(ownerGroup, sprite(element), element);
    if (element.is("Label", "addMsg"))
        return addPlayersLabel = addTo(ownerGroup, label("", {.size = 25, .box = element.size}), element);
    if (element.is("Label", "pleaseWait"))
        return pleaseWaitLabel = add(hidden(label("Please Wait", kPleaseWait)), element);
    if (element.is("Rect", "Toast_Message")) return addTo(guestGroup, nineSlice(element), element);
    if (element.is("Label", "toastMsg"))
        return guestToastLabel = addTo(guestGroup, label("", kPlayerName.within(element.size)), element);
    return nullptr;
}

/// The icon's frame is named like the caption.
Node* PWFMatchMaking::addInviteButton(const ZLayer::LayoutData& element, const std::string& caption,
                                      ZNative::ShareType type) {
    const auto onClick = [this, type](ZLayer::ZButton*) { invite(type); };
    ZLayer::ZButton* button = addTo(roomCodePanel, yellowButton(caption, onClick, 30), element);
    Label* title = button->getTitle();
    title->setPosition(title->getPosition() + Vec2{kInviteCaptionShift, 0});
    const Vec2 fromTitle{kInviteIconX - element.size.width / 2 - kInviteCaptionShift, 0};
    addTo(title, sprite("Common/" + caption + ".png"), title->getContentSize().centre() + fromTitle);
    return button;
}

void PWFMatchMaking::invite(ZNative::ShareType type) const {
    const std::string fee = std::to_string(game().getReqCoinsForLobby(room.lobbyId));
    const std::string mode = game().getLanguageString("Classic");
    const std::string text = filledText(kInvitation, {mode, fee, settings().links.storePage, room.privateCode});
    native().genricShare(ZLayer::ZSerialisationUtil::getStringFromValueMap({{"title", "Tarlow"}, {"msg", text}}), type);
}

void PWFMatchMaking::addChallengeSentNotice(const ZLayer::LayoutData& element) {
    Node* notice = add(panel(element, false), element);
    const Vec2 away = awayFrom(*notice);
    notice->setPosition(notice->getPosition() + away);
    ZLayer::ZButton* closeButton = ZLayer::ZButton::createSpriteZButton(
        "Common", "btn_close", handler(&PWFMatchMaking::onNotificationCloseBtnClick));
    closeButton->setName("btn_close");
    addTo(notice, scaled(zooming(closeButton), 0.75f), {element.size.width, element.size.height});
    addTo(notice, label("Challenge Request Sent", {.size = 42}), element.size.centre());

    challengeSentNotice = notice;
    notice->runAction(moveBy(kNoticeSlideTime, -away));
    notice->runAfter(kNoticeStayTime, [this] { removeChallengeSentNotification(); });
}

void PWFMatchMaking::onNotificationCloseBtnClick(ZLayer::ZButton*) {
    game().logEvent("notification_cancel", "notification_dismiss_pwf_matchmaking", "notification_cancel");
    removeChallengeSentNotification();
}

void PWFMatchMaking::removeChallengeSentNotification() {
    challengeSentNotice->stopAllActions();
    challengeSentNotice->runAction(sequence(moveBy(kNoticeSlideTime, awayFrom(*challengeSentNotice)), removeSelf()));
}

void PWFMatchMaking::playCoinAnimation(Vec2 start) {
    playCoinSound(true);
    flyCoins({.from = start, .to = visibleCentre(), .count = 20, .scale = 0.4f});
}

}  // namespace Tarlow
