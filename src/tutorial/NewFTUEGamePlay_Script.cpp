// What happens at the tutorial's table, step by step.
#include "core/screen/Controls.h"
#include "core/screen/Guidance.h"
#include "tutorial/FTUECompletedPopup.h"
#include "tutorial/FTUEProfileWidget.h"
#include "tutorial/FTUEScorePopup.h"
#include "tutorial/Lessons.h"
#include "tutorial/NewFTUEGamePlay.h"

namespace Tarlow {
namespace {

// The steps run in this order. switchTutoStep adds one before a step begins, so while a step is on
// screen tutoStep already names the next: during kFollowSuit (6) it reads kFirstTrickLost (7).
enum Step {
    kDeal = 2,
    kFirstLead,
    kSecondHeart,
    kThirdHeart,
    kFollowSuit,
    kFirstTrickLost,
    kCardOrder,
    kSecondLead,
    kTrump,
    kTrumpLesson,
    kSpadeBreak,
    kThirdCard,
    kUsersTurn,
    kBiggestTrump,
    kSecondTrickWon,
    kScoring,
    kWinning,
    kFinish,
};

// A card's id is 13 times its house plus its rank less two, with the ace as 14: the king of hearts
// is 13 + 11 = 24 and the ten of clubs 26 + 8 = 34.
enum ScriptedCard {
    kEightOfSpades = 6,
    kNineOfSpades = 7,
    kQueenOfSpades = 10,
    kAceOfSpades = 12,
    kTwoOfHearts = 13,
    kFourOfHearts = 15,
    kFiveOfHearts = 16,
    kSevenOfHearts = 18,
    kKingOfHearts = 24,
    kAceOfHearts = 25,
    kSevenOfClubs = 31,
    kTenOfClubs = 34,
};

constexpr int kUserSeat = 0;
constexpr int kLeadingSeat = 1;
constexpr int kEveryBid = 3;
constexpr int kTricksSoFar = 2;

constexpr float kOpeningDelay = 0.2f;
constexpr float kAutoPlayDelay = 1;
// Must stay shorter than kSecondLeadDelay: both waits start together, and the first trick has to
// leave the table before the next card is led.
constexpr float kCollectDelay = 0.1f;
constexpr float kSecondLeadDelay = 0.5f;
constexpr float kSpadeBreakTime = 2;
constexpr float kHighlightDelay = 0.5f;

constexpr int kLessonSize = 30;
/// Of the speech box; the rest is its margin.
constexpr float kMessageShare = 0.86f;
constexpr Vec2 kRise{0, 100};
constexpr float kRiseTime = 0.2f;
constexpr Vec2 kPointerOffset{50, 50};
constexpr Size kScorePanelSize{1920, 1080};
constexpr Vec2 kScorePanelDrop{0, -35};
constexpr float kScorePanelScale = 0.85f;

std::string welcomeTitle() {
    const std::string welcome = game().getFTUEString("INGAME_WELCOME");
    return bringsOwnFont(welcome) ? welcome : inFont(welcome + "<br/>", 25) + inFont("TARLOW", 40);
}

}  // namespace

void NewFTUEGamePlay::startScript() {
    // Set before the timer starts, since the field's initial 0 matches no case and no step would
    // follow.
    tutoStep = kDeal;
    hand.passUnderTable(kRise.y);
    runAfter(kOpeningDelay, [this] { switchTutoStep(); });
}

void NewFTUEGamePlay::switchTutoStep() {
    switch (tutoStep++) {
        case kDeal: return createCards();
        case kFirstLead: return startNextPlayerTurn(kAceOfHearts);
        case kSecondHeart: return startNextPlayerTurn(kFourOfHearts);
        // The user is next, so no timer is started here; one would run the following step before
        // the card was played.
        case kThirdHeart: throwAutoCard(kSevenOfHearts); return switchTutoStep();
        case kFollowSuit: return askToFollowSuit();
        case kFirstTrickLost: return showFirstTrickLost();
        case kCardOrder: return showCardOrder();
        case kSecondLead: return startSecondTrick();
        // The lesson begins at once, which moves tutoStep on to kSpadeBreak. The timer that
        // startNextPlayerTurn has just set then breaks the spades a second later.
        case kTrump: startNextPlayerTurn(kQueenOfSpades); return switchTutoStep();
        case kTrumpLesson: return explainTrumps();
        case kSpadeBreak: return breakSpades();
        case kThirdCard: return resumeSecondTrick();
        case kUsersTurn: return switchTutoStep();
        case kBiggestTrump: return askForBiggestTrump();
        case kSecondTrickWon: return showSecondTrickWon();
        case kScoring: return openScoreSummary();
        case kWinning: return explainWinning();
        case kFinish: return finish();
    }
}

void NewFTUEGamePlay::onCardClick() {
    // The counter is one ahead, so these two values mean that askToFollowSuit or
    // askForBiggestTrump is waiting. A second tap on the same card finds the counter moved on and
    // is ignored.
    if (tutoStep != kFirstTrickLost && tutoStep != kSecondTrickWon) return;
    SetTimerVisibilityTo(turnSeatIndex, false);
    handPointer->putAway();
    switchTutoStep();
}

// The steps.

void NewFTUEGamePlay::createCards() {
    skipButton->setVisible(true);
    spotlight->setVisible(false);
    // Every seat starts at two tricks of a bid of three, so one more trick brings it to its bid.
    for (FTUEProfileWidget* seat : profileWidgets) seat->UpdateHandWins(kTricksSoFar, kEveryBid, 0);
    hand.deal({kAceOfSpades, kNineOfSpades, kEightOfSpades, kKingOfHearts, kFiveOfHearts, kTwoOfHearts},
              [this](int) { onCardClick(); });
    turnSeatIndex = kLeadingSeat;
    SetTimerVisibilityTo(turnSeatIndex, true);
    runAfter(kAutoPlayDelay, [this] { switchTutoStep(); });
}

void NewFTUEGamePlay::askToFollowSuit() {
    const std::string howToPlay = lesson("INGAME_SWIPE", kLessonSize, {kHeartToken, kSwipeToken, kDoubleTapToken});
    beginLesson(2, welcomeTitle() + "\n" + howToPlay);
    // The ace of hearts is already on the table and can't be beaten in its suit, so the user gives
    // up the lowest of three hearts.
    offerCard(kTwoOfHearts);
}

void NewFTUEGamePlay::showFirstTrickLost() {
    beginLesson(3, lesson("PLAYER_HAND_WIN", kLessonSize));
    nextButton->setVisible(true);
    playUsersCard(kTwoOfHearts);
    pile.cards().front()->setHighlighted(true);
}

void NewFTUEGamePlay::showCardOrder() {
    beginLesson(4, lesson("INGAME_CARD_WIN", 28, {kAceToken, kHighestToken, kTwoToken, kLowestToken}));
    spotlight->setVisible(true);
    cardOrderPanel->setVisible(true);
}

void NewFTUEGamePlay::startSecondTrick() {
    endLesson();
    cardOrderPanel->setVisible(false);
    removeTableCards(kLeadingSeat);
    // The index stopped at the user's seat, as playUsersCard doesn't move it, so the lead is
    // handed to the winner of the first trick here.
    turnSeatIndex = kLeadingSeat;
    runAfter(kSecondLeadDelay, [this] { startNextPlayerTurn(kSevenOfClubs); });
}

void NewFTUEGamePlay::explainTrumps() {
    beginLesson(5, lesson("INGAME_THROW_TRUMP", kLessonSize, {kSpadeToken}));
    // throwAutoCard has already lit the timer of seat 3. It is put out while the lesson lasts, and
    // resumeSecondTrick lights it again for the same seat.
    SetTimerVisibilityTo(turnSeatIndex, false);
}

void NewFTUEGamePlay::breakSpades() {
    pile.SpadeBreakAnimation();
    game().playSFX("sounds/spade_break_sfx.mp3");
    // "Next" has been hidden since the second trick began. Holding it back for two seconds keeps
    // the user from moving on during the animation.
    runAfter(kSpadeBreakTime, [this] { nextButton->setVisible(true); });
}

void NewFTUEGamePlay::resumeSecondTrick() {
    endLesson();
    SetTimerVisibilityTo(turnSeatIndex, true);
    runAfter(kAutoPlayDelay + 1, [this] { startNextPlayerTurn(kTenOfClubs); });
}

void NewFTUEGamePlay::askForBiggestTrump() {
    beginLesson(6, lesson("INGAME_BIGGEST_TRUMP", kLessonSize, {kSpadeToken}));
    // The hand has no clubs, so a spade may be played, and of the ace, nine and eight only the ace
    // beats the queen on the table.
    offerCard(kAceOfSpades);
}

void NewFTUEGamePlay::showSecondTrickWon() {
    beginLesson(7, lesson("PLAYER_WON_HAND", kLessonSize));
    nextButton->setVisible(true);
    playUsersCard(kAceOfSpades);
    // playUsersCard has to run first: the last card of the pile is then the user's ace.
    Card* winner = pile.cards().back();
    winner->runAfter(kHighlightDelay, [winner] { winner->setHighlighted(true); });
}

void NewFTUEGamePlay::openScoreSummary() {
    beginLesson(8, lesson("INGAME_SCORE_SUMMARY", kLessonSize));
    removeTableCards(kUserSeat);
    for (Card* card : hand.cards()) card->setVisible(false);
    spotlight->setVisible(true);
    scorePanel = addTo(guidance, scaled(make<FTUEScorePopup>(kScorePanelSize), kScorePanelScale),
                       visibleCentre() + kScorePanelDrop);
}

void NewFTUEGamePlay::explainWinning() {
    beginLesson(9, lesson("GAME_WIN_MESSAGE", kLessonSize));
    scorePanel->setVisible(false);
}

void NewFTUEGamePlay::finish() {
    tutorialStepId = 10;
    sendEventLog(false);
    endLesson();
    skipButton->setVisible(false);
    openPopup<FTUECompletedPopup>(fromSettings);
}

// What the steps are made of.

void NewFTUEGamePlay::beginLesson(int stepId, const std::string& markup) {
    tutorialStepId = stepId;
    sendEventLog(false);
    if (messageText) messageText->removeFromParent();
    RichText* text =
        richText(markup, messagePlace.size * kMessageShare, kBlack)->setAlignment(HAlign::Centre, VAlign::Centre);
    messageText = addTo(guidance, text, messagePlace);
    calloutBox->setVisible(true);
}

void NewFTUEGamePlay::endLesson() {
    // messageText is used without a check, so a lesson must have begun before this is called.
    for (Node* part : std::initializer_list<Node*>{messageText, calloutBox, spotlight, nextButton})
        part->setVisible(false);
}

void NewFTUEGamePlay::throwAutoCard(int cardId) {
    pile.putCardOnTable(cardId, turnSeatIndex);
    // After seat 3 comes seat 0, the user: (3 + 1) % 4 = 0.
    turnSeatIndex = (turnSeatIndex + 1) % kSeatCount;
    SetTimerVisibilityTo(turnSeatIndex, true);
}

void NewFTUEGamePlay::startNextPlayerTurn(int cardId) {
    throwAutoCard(cardId);
    runAfter(kAutoPlayDelay, [this] { switchTutoStep(); });
}

void NewFTUEGamePlay::offerCard(int cardId) {
    // Its whole house rises, but only this card can be played.
    for (Card* card : hand.cards()) {
        if (card->GetHouse() == houseOf(cardId)) card->settleAt(card->getPosition() + kRise, kRiseTime);
    }
    Card* offered = hand.find(cardId);
    offered->setHighlighted(true);
    offered->setCardInteractable(true);
    handPointer->swipe(offered->getPosition() + kPointerOffset, visibleCentre());
}

void NewFTUEGamePlay::playUsersCard(int cardId) {
    hand.remove(cardId);
    hand.refreshPlayerCardDeck();
    pile.putCardOnTable(cardId, kUserSeat);
}

void NewFTUEGamePlay::removeTableCards(int winner) {
    // The winner's widget is chosen now, but its count is read when the timer fires: 2 + 1 = 3 of
    // 3.
    runAfter(kCollectDelay, [this, seat = profileWidgets[winner]] {
        pile.removeTableCards(seat->getPosition(), 0);
        seat->UpdateHandWins(seat->GetCurrentHandWinsCount() + 1, seat->GetPlayerBid(), 0);
    });
}

void NewFTUEGamePlay::SetTimerVisibilityTo(int seat, bool visible) {
    for (FTUEProfileWidget* widget : profileWidgets) {
        // At most one seat is on turn. With visible false all the timers stop, whichever seat is
        // given.
        const bool isOnTurn = visible && widget == profileWidgets[seat];
        widget->SetTimerVisibilityTo(isOnTurn);
        widget->startTimer(isOnTurn);
    }
}

}  // namespace Tarlow
