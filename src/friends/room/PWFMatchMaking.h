#pragma once

#include <array>

#include "core/native/NativeTypes.h"
#include "core/screen/Screen.h"
#include "friends/room/RoomDetails.h"
#include "server/ServerTypes.h"
#include "server/SocketEvents.h"

namespace ZLayer {
class ZProfilePic;
}

namespace Tarlow {

/// The room in which friends wait for their game. Whoever is listed first owns it. It waits, then searches for players
/// to fill the free seats, then takes the stakes and gives way to the table.
class PWFMatchMaking : public GameScene {
public:
    explicit PWFMatchMaking(RoomDetails room);

    // For the notice of a lost connection.
    void onNoInternetPopup();
    void updateSceneAfterInterruption();

private:
    static constexpr int kSeatCount = 4;

    struct PlayerDetails {
        Label* nameLabel = nullptr;
        ZLayer::ZProfilePic* profilePic = nullptr;
        Node* namePlate = nullptr;
    };

    void AssetsLoaded() override;
    void onGameInterrupt(bool isBack) override;
    void onDismissPopup(int popupId, std::string data) override;
    void onExit() override;

    // Layout, invitations and animations, in PWFMatchMaking_Layout.cpp.
    void buildLayout();
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addSeatPart(const ZLayer::LayoutData& element);
    Node* addStakePart(const ZLayer::LayoutData& element);
    Node* addRoomCodePart(const ZLayer::LayoutData& element);
    Node* addStartPart(const ZLayer::LayoutData& element);
    Node* addInviteButton(const ZLayer::LayoutData& element, const std::string& caption, ZNative::ShareType type);
    void addChallengeSentNotice(const ZLayer::LayoutData& element);
    void invite(ZNative::ShareType type) const;
    void onNotificationCloseBtnClick(ZLayer::ZButton*);
    void removeChallengeSentNotification();
    static void playCoinAnimation(Vec2 start);

    // Seats.
    int playerCount() const { return static_cast<int>(room.players.size()); }
    bool isOwner() const;
    void setPlayers(const ValueVector& players);
    void refreshPlayerData();
    void showOnSeat(int seat, const Value& player);
    void showControls();
    void announceNewOwner(const Value& formerOwner);
    void hideJoinCode();
    void stopSearchSound();
    void goHome();

    // Handlers.
    void onStartBtnClick(ZLayer::ZButton*);
    void startIfFull();
    void onBackBtnClick(ZLayer::ZButton*);
    void onBackKey();

    // The service.
    void listenToService();
    /// Runs the step now, or as soon as there is a layout for it to act on.
    void onceBuilt(std::function<void()> step);
    void onSocketAckListener(Emit emit, const std::string& json);
    void onFriendJoinOrLeft(const std::string& json);
    void onPlayersChanged(const Value& update);
    void onStartAnswered(bool isAccepted);
    void onLeaveAnswered(bool isAccepted);
    void onOwnerStartGame(const std::string&);
    void onStartGame(const std::string& json);
    void beginGame(const std::string& json);
    void updatePlayerCoins();
    void onFrdChallengeReq(const std::string& json);
    void onRoomDelete(const std::string&);
    void onProfileLoadComplete(ErrorCode code);
    void giveUpRoom();

    RoomDetails room;
    bool isLayoutReady = false;
    bool isJoinCodeHidden = false;
    /// The stakes are taken, and the table is about to open.
    bool isStarting = false;
    bool wasInBackground = false;
    int matchmakingSoundId = -1;
    std::vector<std::function<void()>> stepsAwaitingLayout;

    std::array<PlayerDetails, kSeatCount> seats;
    Node* roomCodePanel = nullptr;
    Node* ownerGroup = nullptr;
    Node* guestGroup = nullptr;
    Node* vsBase = nullptr;
    ZLayer::ZButton* backButton = nullptr;
    ZLayer::ZButton* startButton = nullptr;
    Node* addPlayersArrow = nullptr;
    Label* addPlayersLabel = nullptr;
    Label* guestToastLabel = nullptr;
    Label* pleaseWaitLabel = nullptr;
    WeakPtr<Node> challengeSentNotice;
};

}  // namespace Tarlow
