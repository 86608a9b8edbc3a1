#pragma once

#include <set>

#include "cards/common/Hand.h"
#include "cards/common/TrickPile.h"
#include "server/ServerTypes.h"
#include "server/SocketEvents.h"

namespace engine {
class Progress;
class Skeleton;
}  // namespace engine

namespace Tarlow {

class ChatBubble;
class ChatWindow;
class Dealer;
class PlayerProfileWidget;
class RemainingCardsCounter;

/// The online table. The service decides the game; the table shows its events and sends the user's moves. It queues
/// nothing, so the service leaves the time that the animations need. Seat the players with the hub first.
///
/// A *seat* is the service's number for a player, and indexes every array here. A *position* is a place on the screen,
/// counted from the user's.
class GameplayScene : public GameScene {
public:
    enum TableState {
        TABLE_STATE_NONE = -1,
        TABLE_STATE_MATCHMAKING = 0,
        TABLE_STATE_BIDDING = 1,
        TABLE_STATE_PLAYING = 3,
        TABLE_STATE_ROUND_END = 4,
        TABLE_STATE_RESULT = 5,
        TABLE_STATE_LEAVING = 6,
    };
    /// What a player answers on the result of a friends' game.
    enum RematchFlag { kPlayAgain = 1, kGoHome = 2 };

    /// A new game. A public one searches for its table; a friends' one has started in its room.
    GameplayScene(int mode, std::string tableId, int lobbyId, int rounds, std::string privateCode);
    /// A game that is running on the service.
    GameplayScene(int mode, std::string tableId, int lobbyId, ValueMap rejoinData);
    ~GameplayScene() override;

    TableState getCurState() const { return curState; }
    const std::string& getTableId() const { return tableId; }
    int getLobbyId() const { return lobbyId; }
    /// From the last round's end on, when nothing is at stake any more.
    bool isGameOver() const;

    /// Gives the game up. The table stays until the service has answered.
    void leaveGameByEmit();
    /// The same, and then accepts the stored challenge and joins its room.
    void acceptChallenge();
    /// Leaves the result, or at a friends' table asks to play again.
    void callRematchEvent(int flag);
    void closeBidSelectPopup();
    void setMutePlayerAtIndex(int playerIndex, bool mute);
    void sendGiftTo(int receiverIndex, int giftId);
    void onScreenRotation();
    /// The result's display takes the strip of the auto-play switch, which has nothing left to switch by then.
    void hideAutoPlay();

private:
    using LayoutData = ZLayer::LayoutData;
    using ZButton = ZLayer::ZButton;

    static constexpr int kNoSeat = -1;
    static constexpr int kNoCard = -1;
    static constexpr int kNoSound = -1;
    static constexpr int kBubbleZOrder = 1;
    static constexpr int kHandZOrder = 2;
    static constexpr int kMenuZOrder = 99;

    // The scene's life and its seats.
    void AssetsLoaded() override;
    void listenToService();
    void onExit() override;
    void onGameInterrupt(bool isBack) override;
    void onDismissPopup(int popupId, std::string data) override;
    void onBackKey();
    void initializeMySeatNumber();
    int getGameplayPositionIndex(int position) const;
    void addPlayerInfo(const LayoutData& element);
    bool isUsersTurn() const { return isSeat(turnSeat) && turnSeat == mySeatIndex; }
    void logFirstGameStep(int step) const;
    void leaveForMainLobby();
    void onProfileFetched(ErrorCode);
    void goToMainLobby(bool isFromGame);

    // GameplayScene_Layout.cpp
    Node* CreateCustomLayoutObject(LayoutData element) override;
    Node* buildButton(const LayoutData& element);
    Node* buildRoomPart(const LayoutData& element);
    Node* buildSearchPart(const LayoutData& element);
    Node* buildPotPart(const LayoutData& element);
    Node* buildAutoPlayPart(const LayoutData& element);
    Node* buildCalloutPart(LayoutData element);
    void showGameButtons(bool show);
    void dealerSays(const std::string& animation, const std::string& text);

    // GameplayScene_Matchmaking.cpp
    void startMatchMaking();
    void prepareBeforeMatchMaking(bool restoreOnly);
    void askForSeat();
    void startProfileAnimation();
    void stopSearchSound();
    void HD_onMatchMakingBackBtnClick(ZButton*);
    void onPlayerJoinOrLeft(const std::string& json);
    void refreshPlayerData(const ValueVector& players);
    void onStartGame(const std::string& json);
    void prepareAfterMatchMaking();
    void updatePlayerCoins();
    void incrementPotAmount();
    void HD_onQuitBtnClick();

    // GameplayScene_Acknowledgements.cpp
    void onSocketAckListener(Emit emit, const std::string& json);
    void onTableJoined(const Value& data, bool asFirstGame);
    void onTableLeft();
    void handTableBack();
    void onLevelClaimed(const Value& data);
    void onGiftPaid(const Value& data);

    // GameplayScene_Dealing.cpp
    void onRoundInit(const std::string& json);
    void createCards(const ValueMap& message);
    void loadFlipCard();
    void createFlipCards();
    void showCardShuffuleAnimation();
    void showCardDistributeAnimation();
    void createCardFlipAnimation();
    void duringDeal(float seconds, std::function<void()> step);
    void finishDeal();

    // GameplayScene_Bidding.cpp
    void awaitFirstBid(const ValueMap& message);
    void showBidPopup();
    void showBidHint(ZLayer::ZPopup* bidPopup);
    void HD_playerBidInput(int bid);
    void HD_BidPlaced(const std::string& json);

    // GameplayScene_Tricks.cpp
    void onRoundStart(const std::string& json);
    void showTricksAndBids(const Value& roundInfo);
    void offerTurnToUser();
    void movePlayableCardsUp(bool up);
    void playLastCardSoon();
    void onCardClick(int cardId);
    void onThrowCard(const std::string& json);
    void layCard(int cardId, int seat);
    void completeTrick();

    // GameplayScene_Turns.cpp
    void passTurn(int seat);
    void hideTurnTimers();
    void startTurnTimer(float firstTick);
    void stopTurnTimer();
    int turnSeconds() const;
    void updateCurrentTimer();
    void setEnableAutoPlay(bool enable);
    void HD_onAutoPlayBtnClick(ZButton*);
    void HD_onDisableAutoTurnClick(ZButton*);
    void onAutoTurnListener(const std::string& json);

    // GameplayScene_Results.cpp
    void onRoundEnd(const std::string& json);
    void clearTableForScores();
    /// Unless the table has moved on from that round.
    void openRoundOverPopup(ValueMap roundEnd, int round);
    void checkAndShowWinner(const ValueMap& roundEnd);
    void payOut(int place, int reward);
    void decrementPotAmount(int amount);
    void playCoinAnimation(Vec2 from, Vec2 to);
    void onResult(const std::string& json);
    void claimLevelOrShowXp();
    int xpGained() const;
    void onLevelUpListener(const std::string&) { levelUpPending = true; }
    void onRematchGameListener(const std::string& json);
    void onPrematchGameListener(const std::string& json);
    void HD_onResultBtnClick(ZButton*);

    // GameplayScene_Rejoin.cpp
    void setAfterRejoinGame();
    void restoreRunningGame();
    void restoreBidding(ValueMap deal, ValueMap roundInfo);
    void restoreTricks(const ValueMap& deal, const ValueMap& roundInfo);

    // GameplayScene_Friends.cpp
    void listenToFriends();
    void onFrdChallengeReqListener(const std::string& json);
    void onFrdSendReqListener(const std::string& json);
    void onFrdAckReqListener(const std::string& json);
    void onChallengeAnswered(int status, const Value& data);
    void onJoinAnswered(bool isJoined, const Value& data);

    // GameplayScene_Social.cpp
    void listenToPlayers();
    void initializeMutedPlayers();
    PlayerProfileWidget* getPlayerByPlayerId(const std::string& id) const;
    void onInGameChatListener(const std::string& json);
    void showSpeechBubble(int seat, const std::string& text);
    void showBubble(int seat, ChatBubble* bubble);
    void onUserDetailsListener(const std::string& json);
    void onGiftReceiveListener(const std::string& json);
    void showBannerInfo(const std::string& text);
    void initializeAds();
    void showTableBanner();
    void HD_onChatBtnClick(ZButton*);
    void HD_onEmojiBtnClick(ZButton*);
    void HD_onMenuBtnClick(ZButton*);

    // The game.
    const int gameMode;
    const int lobbyId;
    const int rounds;
    const std::string privateCode;
    std::string tableId;
    TableState curState = TABLE_STATE_NONE;
    bool isFirstGame = false;
    /// Until the table has been rebuilt from `rejoinData`.
    bool isRejoin = false;
    ValueMap rejoinData;
    /// The search has asked the service for a seat, or a resumed one holds it.
    bool hasAskedForSeat = false;
    /// The user has asked to leave, and waits under the overlay.
    bool isLeaveAsked = false;
    /// The user is leaving for a friend's challenge.
    bool challengeAccepted = false;
    int matchMakingSoundId = kNoSound;
    bool isInBackground = false;

    // The seats.
    int mySeatIndex = kNoSeat;
    std::array<PlayerProfileWidget*, kSeatCount> playerWidgets{};
    std::vector<LayoutData> seatElements;
    std::set<std::string> mutedPlayerIds;
    /// The last gift that each has received.
    std::array<Skeleton*, kSeatCount> giftAnimations{};
    /// Kept while it is closed.
    RefPtr<ChatWindow> chatWindow;

    // The round.
    int roundIndex = 0;
    int safeBid = 0;
    int turnSeat = kNoSeat;
    /// In seconds; below 0 while the service is late.
    int turnTimeLeft = 0;
    Trick trick;
    int lastTrickWinnerSeat = kNoSeat;
    /// Sent, and perhaps not yet announced.
    int selectedCardId = kNoCard;
    bool spadeBreakShown = false;
    bool isAutoPlay = false;
    Hand hand{this, kHandZOrder};
    TrickPile pile{this, 0};
    /// The backs for the next deal, waiting below the screen.
    std::vector<Card*> flipCards;
    /// The decks and backs of the running deal. They remove themselves.
    std::vector<WeakPtr<Node>> dealProps;

    // The result.
    /// Of the last round's end; the result adds its "players".
    ValueMap pointsTable;
    bool levelUpPending = false;
    bool rematchRequested = false;

    // The layout's nodes. Each group is shown and hidden as a whole.
    ZButton* resultButton = nullptr;
    ZButton* menuButton = nullptr;
    ZButton* chatButton = nullptr;
    ZButton* emojiButton = nullptr;
    std::vector<Node*> buttonCaptions;
    Node* bubbleLayer = nullptr;

    Dealer* dealerAnimation = nullptr;
    Sprite* calloutSprite = nullptr;
    Label* calloutLabel = nullptr;
    Sprite* ftueBidCalloutSprite = nullptr;
    Label* ftueBidCalloutLabel = nullptr;
    WeakPtr<Node> ftueHighlightNode;

    Node* matchMakingPanel = nullptr;
    ZButton* matchMakingBackButton = nullptr;
    Progress* matchMakingTimer = nullptr;

    Node* potLayer = nullptr;
    Label* potTitleLabel = nullptr;
    Label* potAmountLabel = nullptr;

    Node* autoPlayCoverLayer = nullptr;
    ZButton* autoPlayButton = nullptr;
    /// Lies over the switch while it cannot be used.
    ZButton* autoPlayCover = nullptr;
    /// Lies over the switch until the service has answered it.
    Node* autoPlayLayer = nullptr;

    RemainingCardsCounter* remainingCardsLayer = nullptr;
};

}  // namespace Tarlow
