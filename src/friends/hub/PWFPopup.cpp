/*
 * Runs the popup for playing with friends: creating a room, joining one by code, challenging
 * selected friends and sharing an invitation. Loading the layout offers each element to a row of
 * builders, which store the controls used later. Creating and challenging close the popup and open
 * the lobby, while joining stores the code, emits it and waits. The popup also hears when others
 * close, to adjust its dimming and inform the account link.
 */
#include "friends/hub/PWFPopup.h"

#include "core/Settings.h"
#include "core/data/TutorialFlag.h"
#include "core/screen/Ads.h"
#include "core/screen/Controls.h"
#include "core/screen/Waiting.h"
#include "framework/ZSerialisationUtil.h"
#include "friends/Challenges.h"
#include "friends/room/PWFLobby.h"
#include "lobby/AccountLink.h"
#include "lobby/Stakes.h"

namespace Tarlow {
namespace {

using ZLayer::ZSerialisationUtil;

const ZLayer::AssetDescriptor PWFPopupAssetList{.plistList = {"PWFPopup/PWFPopup.plist", "FTUE/FTUE_UI.plist"}};

constexpr TextStyle kHeading{.size = 50, .colour = {245, 200, 59}, .shadow = {kBlack, {0, -5}}};
constexpr TextStyle kRoomTitle{.size = 50};
constexpr FieldStyle kCodeField{
    .fontSize = 30, .maxLength = 8, .mode = EditBox::InputMode::Numeric, .align = HAlign::Centre};

// The field takes at most 8 characters, so codes of 6 to 8 can be sent.
constexpr std::size_t kShortestCode = 6;
constexpr const char* kInvitation = "Are you a fan of Classic Card games? Tarlow is the ultimate app for you! \n ";

}  // namespace

// Null when the popup found under this id is not a PWFPopup, so callers must check the result.
PWFPopup* PWFPopup::current() { return dynamic_cast<PWFPopup*>(popups().getPopupWithId(POPUP_ID_PWF)); }

PWFPopup::PWFPopup() : GamePopup(PWFPopupAssetList, POPUP_ID_PWF) { init(false); }

void PWFPopup::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    // Loading the layout fills pointers such as createButton and shareStrip, so work on the
    // controls has to come after it.
    LoadLayout("PWFPopup/PWFPopup", "PWFPopup");
    showControlsOf(TAB_TYPE_GAME_FRIENDS);
    showSelection();
    // The back key has no button to pass, so the handler gets null and must not use its argument.
    listenForBackKey(this, [this] { HD_OnBackBtnClick(nullptr); });
    if (tutorialFlag() == TUTORIAL_FLAG_PWF_PENDING) startTour();
}

Node* PWFPopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "smallBox") || element.is("Rect", "bigBox")) return add(panel(element, false), element);
    if (element.is("Label", "header")) return add(label("PLAY WITH FRIENDS", kHeading), element);
    if (element.is("Button2", "btn_close")) return add(spriteButton(element, &PWFPopup::HD_OnBackBtnClick), element);

    // The builders are tried in this order and the first node returned ends the search. One that
    // returns null lets the next ones see the element too.
    for (const auto build : {&PWFPopup::buildRoomElement, &PWFPopup::buildShareElement, &PWFPopup::buildListElement,
                             &PWFPopup::buildFacebookElement, &PWFPopup::buildTourElement}) {
        if (Node* node = (this->*build)(element)) return node;
    }
    return nullptr;
}

Node* PWFPopup::buildRoomElement(const ZLayer::LayoutData& element) {
    if (element.is("Label", "createRoom")) return add(label("Create Room", kRoomTitle), element);
    if (element.is("Label", "joinRoom")) return add(label("Join Room", kRoomTitle), element);
    if (element.is("Label", "createInfo"))
        return add(label("Share room code & invite friends", {.size = 40, .box = element.size, .lineSpacing = -14}),
                   element);
    if (element.is("TextField", "code"))
        return codeBox = add(editBox(element.size, "Enter private code here", kCodeField), element);
    if (element.is("Button2", "create"))
        return createButton = add(greenButton("Create", &PWFPopup::onCreateClicked, 45), element);
    if (element.is("Button2", "join"))
        return joinButton = add(greenButton("Join", &PWFPopup::onJoinClicked, 45), element);
    if (element.is("Button2", "challenge"))
        return challengeButton = add(greenButton("Challenge", &PWFPopup::HD_OnChallengeBtnClick, 45), element);
    return nullptr;
}

Node* PWFPopup::buildShareElement(const ZLayer::LayoutData& element) {
    // The strip must be built before the elements below, which become its children, so the layout
    // has to list it ahead of them.
    if (element.is("Rect", "searchBG2")) {
        shareStripX = element.position.x;
        return shareStrip = add(nineSlice("Common/searchBG.png", element.size), element);
    }
    if (element.is("Label", "invite"))
        return addToShareStrip(label("Invite", {.size = 35, .box = element.size, .shrinks = true}), element);
    if (element.is("Button2", "Whatsapp"))
        return addToShareStrip(zooming(spriteButton(element, &PWFPopup::onWhatsappClicked)), element);
    if (element.is("Button2", "Share"))
        return addToShareStrip(zooming(spriteButton(element, &PWFPopup::onShareClicked)), element);
    return nullptr;
}

// The layout gives positions in the same space as the strip's own, but a child is placed from the
// strip's corner. For a strip 400 by 100 centred at (500, 300), an element at (450, 300) lands at
// (150, 50). This replaces the position that addTo has just set.
Node* PWFPopup::addToShareStrip(Node* node, const ZLayer::LayoutData& element) {
    addTo(shareStrip, node, element);
    node->setPosition(element.position - shareStrip->getPosition() + shareStrip->getContentSize().centre());
    return node;
}

void PWFPopup::onCreateClicked(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    popups().dismissPopup(this);
    // Passes false for a plain room, where challengeFriends passes true to have friends
    // challenged.
    goTo<PWFLobby>(kClassicRounds, false);
}

void PWFPopup::onJoinClicked(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    const std::string code = codeBox->getText();
    // A code that is too short is dropped silently, before anything is stored or sent.
    if (code.size() < kShortestCode) return;

    // The main lobby takes the acknowledgement, and opens the room.
    game().setStringForKey("privateCode", code);
    emitAndWait(EMIT_JOIN_ROOM, {{"privateCode", code}});
}

void PWFPopup::HD_OnChallengeBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    popups().dismissPopup(this);
    // The selection is copied into the list type that challengeFriends stores as one string.
    challengeFriends(ValueVector(selectedFriendIds.begin(), selectedFriendIds.end()));
}

void PWFPopup::HD_OnBackBtnClick(ZLayer::ZButton*) {
    hideBanner(AD_TYPE_MENU_BANNER);
    // Not always the hub itself: the search and the question before a removal leave the back key to it.
    popups().dismiss();
}

void PWFPopup::onDismissPopup(int popupId, std::string data) {
    const ValueMap answer = ZSerialisationUtil::getValueMapFromString(data);
    // The store dims the screen by itself.
    if (popupId == POPUP_ID_MISSING_COINS && answer["buy"].asBool()) setTransperancy(0);
    // An empty answer from the store brings the popup's own dimming back, undoing the step above.
    if (popupId == POPUP_ID_IAP && answer.empty()) setTransperancy(kDimming.a);
    // The link may not exist, and when it does it gets the original string, not the parsed map.
    if (facebookLink) facebookLink->onDismissPopup(popupId, data);
}

void PWFPopup::shareInvitation(ZNative::ShareType type) {
    logPopupClick(kAnalyticsName);
    const std::string& link = settings().links.storePage;
    // For WhatsApp the link is put in single quotes; other ways of sharing get it bare.
    const std::string message = kInvitation + (type == SHARE_TYPE_WHATSAPP ? "'" + link + "'" : link);
    native().genricShare(ZSerialisationUtil::getStringFromValueMap({{"title", "Play Tarlow!"}, {"msg", message}}),
                         type);
}

}  // namespace Tarlow
