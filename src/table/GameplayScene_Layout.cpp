/*
 * Builds the table's nodes from the elements of its layout and keeps pointers to those that change
 * during play. Each element is offered to a chain of builders until one returns a node, and what
 * none of them takes goes to the remaining cards counter once that exists. Parts that appear
 * together share a hidden layer, which the element listed first creates, so the order of the
 * layout matters. The matchmaking, dealing and bidding code later shows and hides these layers,
 * and the dealer's bubble is faded in and out around his animation.
 */
#include "cards/common/TablePicture.h"
#include "core/screen/Buttons.h"
#include "core/screen/Dealer.h"
#include "core/screen/Guidance.h"
#include "social/ChatMessage.h"
#include "table/GameplayScene.h"
#include "table/remaining/RemainingCardsCounter.h"

namespace Tarlow {
namespace {

constexpr const char* kBidHint = "Look at your cards and bid the number of cards you think you can win.";

constexpr TextStyle kButtonCaption{.size = 40};
constexpr TextStyle kSearchCaption{.size = 50, .colour = {255, 180, 0}, .shrinks = true, .lineSpacing = -10};
constexpr TextStyle kSmallText{.size = 26, .shrinks = true};
constexpr TextStyle kPotText{.size = 35, .shrinks = true};
constexpr TextStyle kCalloutText{.size = 40, .colour = kBlack, .shrinks = true, .lineSpacing = -10};
constexpr TextStyle kBidHintText{.size = 35, .colour = kBlack, .shrinks = true, .lineSpacing = -10};

constexpr int kMutedChatOpacity = 155;
constexpr float kSpinnerTurnTime = 2;
constexpr float kCalloutFadeTime = 0.4f;
/// A button's face lies above its lip.
constexpr Vec2 kRingLift{0, 4};

// Hands the node back with its own type, so the call can be nested inside add, addTo or hidden.
template <class T>
T* withOpacity(T* node, int opacity) {
    node->setOpacity(opacity);
    return node;
}

Sprite* oval(Size size, int opacity) { return withOpacity(nineSlice("Common/Oval_Bg.png", size), opacity); }

Sprite* spinner() {
    Sprite* wheel = sprite("Common/Loading.png");
    wheel->runAction(forever(rotateBy(kSpinnerTurnTime, 360)));
    return wheel;
}

}  // namespace

Node* GameplayScene::CreateCustomLayoutObject(LayoutData element) {
    // These elements skip the chain below. The element is passed by value because buildCalloutPart
    // changes its position and size.
    if (element.folder == "FTUE_UI") return buildCalloutPart(std::move(element));
    for (const auto build :
         {&GameplayScene::buildRoomPart, &GameplayScene::buildButton, &GameplayScene::buildSearchPart,
          &GameplayScene::buildPotPart, &GameplayScene::buildAutoPlayPart}) {
        // Null means either that the builder does not know the element or that it has dealt with
        // it without a node to return, as buildRoomPart does. In both cases the search goes on.
        if (Node* node = (this->*build)(element)) return node;
    }
    // The counter has to exist before its parts can be built, and this button is the element that
    // creates it. The same button is then passed to buildPart like the parts that follow.
    if (element.is("Button2", "btn_remainingCards"))
        addChild(remainingCardsLayer = make<RemainingCardsCounter>(gameMode, rounds));
    return remainingCardsLayer ? remainingCardsLayer->buildPart(element) : nullptr;
}

Node* GameplayScene::buildRoomPart(const LayoutData& element) {
    if (element.is("Rect", "table")) {
        // The table also starts the timer that makes the card backs, well before the first deal
        // needs them.
        addTablePicture(this, element);
        loadFlipCard();
    }
    if (element.is("Rect", "dealer")) addChild(dealerAnimation = Dealer::atTable());
    if (element.is("Rect", "playerCards")) hand.playerCardsPos = element.position;
    // The element is kept as well as used, because refreshPlayerData builds the seats anew from
    // seatElements whenever the players change.
    if (element.isLike("Player", "playerInfo")) addPlayerInfo(seatElements.emplace_back(element));
    return nullptr;
}

Node* GameplayScene::buildButton(const LayoutData& element) {
    if (element.is("Button2", "result")) {
        const auto onClick = handler(&GameplayScene::HD_onResultBtnClick);
        resultButton = add(ZButton::createSpriteZButton(element.folder, "btnTrophy", onClick), element);
        // Quick games and games of one round get no result button. showGameButtons repeats this
        // condition, so that showing all buttons does not bring it back; the two must stay alike.
        resultButton->setVisible(gameMode != GAME_MODE_QUICK && rounds > 1);
        return resultButton;
    }
    if (element.is("Button2", "btnChat")) {
        chatButton = add(spriteButton(element, &GameplayScene::HD_onChatBtnClick), element);
        // The button is only dimmed, to 155 of 255, and keeps its click handler.
        if (isChatSwitchedOff()) chatButton->setOpacity(kMutedChatOpacity);
        return chatButton;
    }
    if (element.is("Button2", "btnSmiley"))
        return emojiButton = add(spriteButton(element, &GameplayScene::HD_onEmojiBtnClick), element);
    if (element.is("Button2", "btnMenu"))
        return menuButton = add(spriteButton(element, &GameplayScene::HD_onMenuBtnClick), element);
    if (element.is("Label", "chatBtnLbl"))
        return buttonCaptions.emplace_back(add(label("CHAT", kButtonCaption), element));
    if (element.is("Label", "emojiBtnLbl"))
        return buttonCaptions.emplace_back(add(label("EMOJI", kButtonCaption), element));
    return nullptr;
}

// In each group below, the layout lists the element that makes the group first.

Node* GameplayScene::buildSearchPart(const LayoutData& element) {
    if (element.is("Rect", "match_making_base")) {
        // Stays hidden until prepareBeforeMatchMaking. The panel must exist before the spinner and
        // the caption below are added to it.
        addChild(matchMakingPanel = hidden(make<Layer>()));
        return addTo(matchMakingPanel, nineSlice("Common/match_making_base.png", element.size), element);
    }
    if (element.is("Rect", "Loading")) return addTo(matchMakingPanel, spinner(), element);
    if (element.is("Label", "pleaseWait"))
        return addTo(matchMakingPanel, label("Looking for Players Please Wait", kSearchCaption.within(element.size)),
                     element);
    if (element.is("Button2", "btn_back")) {
        const auto onClick = handler(&GameplayScene::HD_onMatchMakingBackBtnClick);
        // The button is added to the scene and not to the panel, because it comes and goes on its
        // own: it appears 0.2 seconds before the panel and vanishes after 4.75 seconds of
        // searching, while the panel stays.
        matchMakingBackButton = hidden(zooming(ZButton::createSpriteZButton("Common", element.name, onClick)));
        matchMakingTimer = countdownRing("Common/Timer_back.png");
        // As a child of the button, the ring is hidden with it and needs no switching of its own.
        addTo(matchMakingBackButton, matchMakingTimer, matchMakingBackButton->getContentSize().centre() + kRingLift);
        return add(matchMakingBackButton, element);
    }
    return nullptr;
}

Node* GameplayScene::buildPotPart(const LayoutData& element) {
    if (element.is("Rect", "Oval_Bg2")) {
        // Shown when the game starts and hidden again by onRoundInit.
        addChild(potLayer = hidden(make<Layer>()));
        return addTo(potLayer, oval(element.size, 255), element);
    }
    if (element.is("Rect", "potCoin")) return addTo(potLayer, sprite("Common/Coins.png"), element);
    if (element.is("Label", "potAmount"))
        return potTitleLabel = addTo(potLayer, label("Pot Amount", kPotText.within(element.size)), element);
    // Starts at 0, from where incrementPotAmount counts up once the coins have landed. The coins
    // fly to this label's position.
    if (element.is("Label", "potCount"))
        return potAmountLabel =
                   addTo(potLayer, label("0", kPotText.within(element.size))->setTextColour(kGold), element);
    return nullptr;
}

Node* GameplayScene::buildAutoPlayPart(const LayoutData& element) {
    if (element.is("Rect", "Oval_Bg1")) {
        // Holds the switch for automatic play and appears with the first round. The spinner
        // further down has a separate layer, so that waiting for an answer can be shown and ended
        // without touching the switch.
        addChild(autoPlayCoverLayer = hidden(make<Layer>()));
        return addTo(autoPlayCoverLayer, oval(element.size, 200), element);
    }
    if (element.is("Label", "autoPlay"))
        return addTo(autoPlayCoverLayer, label("Auto Play", kSmallText.within(element.size)), element.position);
    if (element.is("Button2", "autoPlay")) {
        autoPlayButton =
            ZButton::createZButton("Common", "btn_chatMute", handler(&GameplayScene::HD_onAutoPlayBtnClick));
        autoPlayButton->setBright(isAutoPlay);
        return addTo(autoPlayCoverLayer, zooming(autoPlayButton), element);
    }
    if (element.is("Button2", "autoPlayCover")) {
        autoPlayCover =
            ZButton::createSpriteZButton("Common", "Oval_Bg", handler(&GameplayScene::HD_onDisableAutoTurnClick));
        // Slicing lets the oval take the element's size without stretching its rounded ends.
        autoPlayCover->setNineSlice();
        autoPlayCover->setContentSize(element.size);
        return addTo(autoPlayCoverLayer, hidden(withOpacity(autoPlayCover, 170)), element);
    }
    if (element.is("Rect", "Oval_Bg3")) {
        // Covers the wait for the answer to an automatic turn; a refusal hides it in
        // onSocketAckListener.
        addChild(autoPlayLayer = hidden(make<Layer>()));
        return addTo(autoPlayLayer, oval(element.size, 230), element);
    }
    if (element.is("Rect", "Loading2")) return addTo(autoPlayLayer, spinner(), element);
    return nullptr;
}

Node* GameplayScene::buildCalloutPart(LayoutData element) {
    if (element.is("Rect", "ftue_callout_1")) {
        // The bid hint is switched by visibility, in showBidHint and closeBidSelectPopup, while
        // the dealer's bubble below is switched by opacity.
        ftueBidCalloutSprite = hidden(callout(element.size));
        ftueBidCalloutSprite->setFlipped(true, false);
        return add(ftueBidCalloutSprite, element, kBubbleZOrder);
    }
    if (element.is("Rect", "msgText_1")) {
        // The text area is 70 narrower and 10 lower than its element, which keeps the words off
        // the bubble's edge.
        ftueBidCalloutLabel = hidden(label(kBidHint, kBidHintText.within(element.size + Size{-70, -10})));
        return add(ftueBidCalloutLabel, element, kBubbleZOrder);
    }

    // The layout's bubble is the tutorial's; the dealer has less to say here.
    element.position.x -= 150;
    // Applies to both the bubble and its text, so they stay aligned. An element of 600 by 300 at x
    // = 900 becomes 300 by 220 at x = 750, and its text gets a width of 270.
    element.size = {element.size.width / 2, element.size.height - 80};
    // Built visible but with opacity 0, since dealerSays fades it in; a hidden node would stay
    // unseen whatever its opacity.
    if (element.is("Rect", "ftue_callout")) return calloutSprite = add(withOpacity(callout(element.size), 0), element);
    if (element.is("Rect", "msgText"))
        return calloutLabel = add(withOpacity(label("", kCalloutText.within(element.size + Size{-30, 0})), 0), element);
    return nullptr;
}

// Needs the whole layout to be built, as none of the buttons is checked for null.
void GameplayScene::showGameButtons(bool show) {
    for (ZButton* button : {emojiButton, chatButton, menuButton}) button->setVisible(show);
    for (Node* caption : buttonCaptions) caption->setVisible(show);
    resultButton->setVisible(show && gameMode != GAME_MODE_QUICK && rounds > 1);
}

void GameplayScene::dealerSays(const std::string& animation, const std::string& text) {
    // The text is a key that is looked up in the player's language.
    calloutLabel->setText(game().getLanguageString(text));
    calloutLabel->runAction(fadeIn(kCalloutFadeTime));
    calloutSprite->runAction(fadeIn(kCalloutFadeTime));
    dealerAnimation->perform(animation, [this] {
        // The words vanish at once and only the bubble is seen to fade. The empty label is faded
        // all the same, so that the next text starts from opacity 0.
        calloutLabel->setText("");
        calloutLabel->runAction(fadeOut(kCalloutFadeTime));
        calloutSprite->runAction(fadeOut(kCalloutFadeTime));
    });
}

}  // namespace Tarlow
