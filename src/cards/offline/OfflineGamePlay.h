#pragma once

#include "cards/common/Hand.h"
#include "cards/common/TrickPile.h"
#include "cards/offline/OfflineRules.h"
#include "server/ServerTypes.h"

namespace Tarlow {

class OfflineBidSelectPopup;
class OfflineProfileWidget;
class OfflineRoundOverPopup;

enum OfflineGameState {
    OFFLINE_STATE_NONE = 0,
    OFFLINE_STATE_BIDDING = 1,
    OFFLINE_STATE_PLAYING = 3,
    OFFLINE_STATE_ROUND_OVER = 4,
    OFFLINE_STATE_LEAVING = 6,
};

/// Five rounds against three computer seats. The table stands in for the service: it writes the messages that the
/// online table would receive, and hands them to itself a moment later. Seat the players with the hub first.
class OfflineGamePlay : public GameScene {
public:
    /// Each seat's `SeatLevel`.
    OfflineGamePlay(int level0, int level1, int level2, int level3);

    void leaveGame();
    void onScreenRotation();
    /// A game begun in the offline lobby has no ads at all.
    bool showsAds() const { return !isFromOfflineLobby; }

    /// Tells the service, if it can be reached, how the user did.
    static void sendStatsToServer(const ValueMap& pointsTable, int rank);

private:
    using MessageHandler = void (OfflineGamePlay::*)(const std::string& json);

    static constexpr int userSeat = 0;
    static constexpr int kRoundCount = 5;
    static constexpr int kBidSeconds = 10;
    static constexpr int kPlaySeconds = 20;
    static constexpr const char* kTurnTimer = "turnTimer";

    // The screen.
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    void onExit() override;
    void HD_onResultBtnClick(ZLayer::ZButton* resultButton);
    void HD_onMenuBtnClick(ZLayer::ZButton*);
    void HD_onChatBtnClick(ZLayer::ZButton*) {}
    void askToLeave();
    void onProfileLoadComplete(ErrorCode);

    // A round: its deal, its bids and its end.
    void deliver(float seconds, MessageHandler handler, std::string json);
    void distributeCards();
    void onRoundInit(const std::string& json);
    void createCards(const std::string& deckJson);
    int getSafeBidFor(int seat) const;
    void placeBid(float seconds, int seat, int bid);
    void showBidPopup();
    void HD_playerBidInput(int bid);
    void HD_BidPlaced(const std::string& json);
    void onRoundEnd(const std::string& json);

    // The tricks.
    void onRoundStart(const std::string& json);
    void startTurn(int seat);
    void hideTurnTimers();
    void updateCurrentTimer();
    void movePlayableCardsUp();
    void onCardClick(int cardId);
    void takeComputerTurn();
    void playerAutoTurn();
    void chooseCard(int cardId);
    void onThrowCard(const std::string& json);
    void completeTrick();

    const BySeat<int> seatLevels;
    const DealLimits dealLimits;
    bool isFromOfflineLobby = false;
    OfflineGameState curState = OFFLINE_STATE_NONE;

    /// The rounds so far, the running one last.
    std::vector<RoundRecord> rounds;
    /// Of the last round's end.
    ValueMap pointsTable;
    /// Bids first, and leads the first trick.
    int roundStarter = 0;
    std::vector<int> thrownCards;
    bool isSpadeBroken = false;
    Trick trick;

    int turnUserIndex = 0;
    int timerSeconds = 0;
    /// From the start of a turn until its card is chosen, which is a moment before the card is played.
    bool awaitsChoice = false;

    BySeat<OfflineProfileWidget*> seatWidgets{};
    Hand hand;
    TrickPile pile;
    WeakPtr<OfflineBidSelectPopup> bidPopup;
    WeakPtr<OfflineRoundOverPopup> roundOverPopup;
};

}  // namespace Tarlow
