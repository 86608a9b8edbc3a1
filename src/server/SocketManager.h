#pragma once

#include <atomic>
#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "server/ServerTypes.h"
#include "server/Slot.h"
#include "server/SocketEvents.h"

namespace socketio {
class Client;
}

namespace ZServer {

/// The one real-time connection to the game service. It never reconnects by itself. A screen listens with
///
///     sockets().startGameListener.assign(this, &GameplayScene::onStartGameListener);
///
/// Every call is made, and every callback and slot is called, on the main thread.
class SocketManager {
public:
    /// Takes the event's JSON text.
    using EventSlot = Slot<const std::string&>;

    static SocketManager* getInstance();
    SocketManager();
    ~SocketManager();

    /// Connects with the current login. The callback gets OK or FAILED, once.
    void connect(StatusCallback callback);
    /// Closes the connection without reporting a loss.
    void disconnectSocket();

    /// Whether there is a client: from `connect` until the connection fails or ends.
    bool isConnected() const { return client != nullptr; }
    State getCurState() const { return curState; }
    const socketio::Client* getClient() const { return client; }

    /// The answer comes to `ackListener`. Without a connection nothing is sent, and nothing answers.
    void emit(Emit event, const ValueMap& payload = {});
    /// The same for a payload that is JSON text already.
    void emit(Emit event, const std::convertible_to<std::string> auto& json) { emitText(event, json); }

    /// When the app went to the background, in wall-clock milliseconds; 0 in the foreground.
    std::atomic<double> backgroundSince = 0;

    Slot<Emit, const std::string&> ackListener;
    /// Gets ERROR_CODE_NO_CONNECTION when an established connection ends unasked.
    Slot<ErrorCode> connectionLostListener;

    EventSlot friendJoinListener;
    EventSlot friendLeaveListener;
    EventSlot roomDeleteListener;
    EventSlot startGameListener;
    EventSlot roundInitListener;
    EventSlot roundStartListener;
    EventSlot roundEndListener;
    EventSlot makeBidListener;
    EventSlot throwCardListener;
    EventSlot resultListener;
    EventSlot inGameChatListener;
    EventSlot tableInitListener;
    EventSlot playerJoinListener;
    EventSlot playerNotFoundListener;
    EventSlot frdSendRequestListener;
    EventSlot frdAckRequestListener;
    EventSlot challengeRequestListener;
    EventSlot frdOnlineListener;
    EventSlot leaveGameListener;
    EventSlot firstGameListener;
    EventSlot rematchGameListener;
    EventSlot prematchGameListener;
    EventSlot xpWinListener;
    EventSlot levelUpListener;
    EventSlot levelClaimListener;
    EventSlot userDetailsListener;
    EventSlot removeOldSocketListener;
    EventSlot autoTurnListener;
    EventSlot rejoinRoomListener;
    EventSlot rejoinMatchMakingListener;
    EventSlot notificationBadgeListener;
    EventSlot giftReceiveListener;
    EventSlot ownerStartGameListener;
    EventSlot iapRefundUpdateListener;
    EventSlot dataUpdateNotificationListener;

private:
    struct HandOver;

    static SocketManager* socketObject;

    void emitText(Emit event, const std::string& json);
    void setCurState(State state) { curState = state; }
    void listenTo(socketio::Client& newClient);

    void onConnect();
    void onClose();
    void onError();
    void onEvent(const std::string& name, const std::string& wireText);
    void onAck(Emit event, const std::string& wireText);
    void onPingSent(socketio::Client& sender);

    /// Set until the connection's outcome has been reported.
    StatusCallback connectCallback;
    /// Counts connections asked for and given up, so that a late word from an earlier one is known as such.
    int generation = 0;

    // The background check changes these two on the network thread.
    std::atomic<socketio::Client*> client = nullptr;
    std::atomic<State> curState = STATE_IDLE;

    /// The current client and those still closing. Last, because their threads use the members above.
    std::vector<std::unique_ptr<socketio::Client>> clients;
};

}  // namespace ZServer

inline ZServer::SocketManager& sockets() { return *ZServer::SocketManager::getInstance(); }
