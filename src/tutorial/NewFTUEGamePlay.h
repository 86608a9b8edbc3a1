#pragma once

#include <array>

#include "cards/common/Hand.h"
#include "cards/common/TrickPile.h"

namespace Tarlow {

class FTUEProfileWidget;
class PointingHand;

/// The tutorial: two scripted tricks from the middle of a round, which the dealer explains. No rule is evaluated, and
/// the table sends nothing to the service.
class NewFTUEGamePlay : public GameScene {
public:
    /// Seats the player with the three scripted opponents and opens the table.
    static void start(bool fromSettings);

    /// The players are already seated. A replay from the settings records nothing and ends in the main lobby.
    explicit NewFTUEGamePlay(bool fromSettings);

    /// Reports the last lesson reached, in a player's first run only.
    void sendEventLog(bool skipped) const;

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* buildTablePart(const ZLayer::LayoutData& element);
    Node* buildGuidancePart(const ZLayer::LayoutData& element);

    void HD_onNextBtnClick(ZLayer::ZButton*);
    void HD_onSkipBtnClick(ZLayer::ZButton*);
    void HD_onQuitBtnClick(ZLayer::ZButton*);
    void onCardClick();

    // The script, in NewFTUEGamePlay_Script.cpp.
    void startScript();
    /// Carries out the current step. A timer, "Next" or the user's card calls for the one after it.
    void switchTutoStep();
    void createCards();
    void askToFollowSuit();
    void showFirstTrickLost();
    void showCardOrder();
    void startSecondTrick();
    void explainTrumps();
    void breakSpades();
    void resumeSecondTrick();
    void askForBiggestTrump();
    void showSecondTrickWon();
    void openScoreSummary();
    void explainWinning();
    void finish();

    void beginLesson(int stepId, const std::string& markup);
    void endLesson();
    void throwAutoCard(int cardId);
    void startNextPlayerTurn(int cardId);
    void offerCard(int cardId);
    void playUsersCard(int cardId);
    void removeTableCards(int winner);
    void SetTimerVisibilityTo(int seat, bool visible);

    const bool fromSettings;
    bool logTutorialSteps = false;
    int tutorialStepId = 0;
    int tutoStep = 0;
    int turnSeatIndex = 0;

    Hand hand;
    TrickPile pile;
    std::array<FTUEProfileWidget*, kSeatCount> profileWidgets{};

    /// Holds all that explains, so that a lesson which begins under a popup stays under it.
    Node* guidance = nullptr;
    Sprite* calloutBox = nullptr;
    ZLayer::LayoutData messagePlace;
    WeakPtr<Node> messageText;
    Node* spotlight = nullptr;
    Node* cardOrderPanel = nullptr;
    Node* scorePanel = nullptr;
    PointingHand* handPointer = nullptr;
    ZLayer::ZButton* nextButton = nullptr;
    ZLayer::ZButton* skipButton = nullptr;
};

}  // namespace Tarlow
