/*
 * Keeps one encrypted socket.io connection at a time and turns its traffic into calls of the
 * listener slots. connect makes a fresh client, whose callbacks come on the network thread;
 * HandOver posts them to the main thread, where a generation number weeds out those of clients
 * already given up. Events and acknowledgements are decrypted there and go to the slot for their
 * number or to ackListener. Only the ping check acts on the network thread itself, which is why
 * client and curState are atomic.
 */
#include "server/SocketManager.h"

#include <algorithm>

#include "core/Settings.h"
#include "engine/Runtime.h"
#include "engine/io/Json.h"
#include "engine/io/Network.h"
#include "server/Plausibility.h"
#include "server/ServerManager.h"
#include "server/ZSecurity.h"
#include "socketio/Client.h"

namespace ZServer {
namespace {

// The limit itself is still allowed: a connection is dropped from 60,001 ms on.
constexpr double kLongestBackgroundMillis = 60'000;

// emitText silently drops an event that is not listed here, so a new Emit needs an entry too.
constexpr Emit kEmits[] = {
    EMIT_CREATE_ROOM, EMIT_JOIN_ROOM,     EMIT_LEAVE_ROOM,          EMIT_START_GAME,   EMIT_TEST,
    EMIT_MAKE_BID,    EMIT_THROW_CARD,    EMIT_IN_GAME_CHAT,        EMIT_TABLE_INIT,   EMIT_FRIEND_REQUEST,
    EMIT_FRIEND_ACK,  EMIT_CHALLENGE_ACK, EMIT_LEAVE_GAME,          EMIT_FIRST_GAME,   EMIT_REMATCH_GAME,
    EMIT_LEVEL_CLAIM, EMIT_USER_DETAILS,  EMIT_AUTO_TURN,           EMIT_ROOM_DETAILS, EMIT_VIEW_RESULT,
    EMIT_SEND_GIFT,   EMIT_MUTE_PLAYER,   EMIT_BUY_REMAINING_CARDS,
};

/// SOCKET_EVENT_CREATE has no slot: a room's maker learns all from the acknowledgement.
constexpr std::pair<SocketEvent, SocketManager::EventSlot SocketManager::*> kSlots[] = {
    {SOCKET_EVENT_FRIEND_JOIN, &SocketManager::friendJoinListener},
    {SOCKET_EVENT_FRIEND_LEAVE, &SocketManager::friendLeaveListener},
    {SOCKET_EVENT_ROOM_DELETE, &SocketManager::roomDeleteListener},
    {SOCKET_EVENT_START_GAME, &SocketManager::startGameListener},
    {SOCKET_EVENT_ROUND_INIT, &SocketManager::roundInitListener},
    {SOCKET_EVENT_ROUND_START, &SocketManager::roundStartListener},
    {SOCKET_EVENT_ROUND_END, &SocketManager::roundEndListener},
    {SOCKET_EVENT_MAKE_BID, &SocketManager::makeBidListener},
    {SOCKET_EVENT_THROW_CARD, &SocketManager::throwCardListener},
    {SOCKET_EVENT_RESULT, &SocketManager::resultListener},
    {SOCKET_EVENT_IN_GAME_CHAT, &SocketManager::inGameChatListener},
    {SOCKET_EVENT_TABLE_INIT, &SocketManager::tableInitListener},
    {SOCKET_EVENT_PLAYER_JOIN, &SocketManager::playerJoinListener},
    {SOCKET_EVENT_PLAYER_NOT_FOUND, &SocketManager::playerNotFoundListener},
    {SOCKET_EVENT_FRD_SEND_REQUEST, &SocketManager::frdSendRequestListener},
    {SOCKET_EVENT_FRD_ACK_REQUEST, &SocketManager::frdAckRequestListener},
    {SOCKET_EVENT_CHALLENGE_REQUEST, &SocketManager::challengeRequestListener},
    {SOCKET_EVENT_FRD_ONLINE, &SocketManager::frdOnlineListener},
    {SOCKET_EVENT_LEAVE_GAME, &SocketManager::leaveGameListener},
    {SOCKET_EVENT_FIRST_GAME, &SocketManager::firstGameListener},
    {SOCKET_EVENT_REMATCH_GAME, &SocketManager::rematchGameListener},
    {SOCKET_EVENT_PREMATCH_GAME, &SocketManager::prematchGameListener},
    {SOCKET_EVENT_XP_WIN, &SocketManager::xpWinListener},
    {SOCKET_EVENT_LEVEL_UP, &SocketManager::levelUpListener},
    {SOCKET_EVENT_LEVEL_CLAIM, &SocketManager::levelClaimListener},
    {SOCKET_EVENT_USER_DETAILS, &SocketManager::userDetailsListener},
    {SOCKET_EVENT_REMOVE_OLD_SOCKET, &SocketManager::removeOldSocketListener},
    {SOCKET_EVENT_AUTO_TURN, &SocketManager::autoTurnListener},
    {SOCKET_EVENT_REJOIN_ROOM, &SocketManager::rejoinRoomListener},
    {SOCKET_EVENT_REJOIN_MATCH_MAKING, &SocketManager::rejoinMatchMakingListener},
    {SOCKET_EVENT_NOTIFICATION_BADGE, &SocketManager::notificationBadgeListener},
    {SOCKET_EVENT_GIFT_RECEIVE, &SocketManager::giftReceiveListener},
    {SOCKET_EVENT_OWNER_START_GAME, &SocketManager::ownerStartGameListener},
    {SOCKET_EVENT_IAP_REFUND_UPDATE, &SocketManager::iapRefundUpdateListener},
    {SOCKET_EVENT_DATA_UPDATE_NOTIFICATION, &SocketManager::dataUpdateNotificationListener},
};

// A first argument that is not a string counts as empty text.
std::string firstText(const ValueVector& arguments) {
    const Value& first = entryAt(arguments, 0);
    return first.isString() ? first.asString() : "";
}

// Decrypts first, because the numbers can be bounded only in the plain JSON.
std::string opened(const std::string& wireText) { return withBoundedNumbers(ZSecurity::decryptServerString(wireText)); }

}  // namespace

/// Carries one client's notifications to the main thread, and drops them there once that client has been given up.
struct SocketManager::HandOver {
    SocketManager* manager;
    // Copied when the client or the emit starts. A client of generation 3 that is given up finds 4
    // in the manager, and its late messages are dropped.
    int generation;

    void operator()(auto handler, auto... arguments) const {
        // Captures by value, since the task runs after the network callback has returned. The
        // manager's generation is read only inside the task, so that plain int stays with the main
        // thread.
        post([*this, handler, arguments...] {
            if (generation == manager->generation) (manager->*handler)(arguments...);
        });
    }
};

SocketManager* SocketManager::socketObject = nullptr;

SocketManager* SocketManager::getInstance() { return singleton(socketObject); }

// Constructor and destructor are defined here because destroying the clients needs the full
// socketio::Client, which the header only declares.
SocketManager::SocketManager() = default;
SocketManager::~SocketManager() = default;

void SocketManager::connect(StatusCallback callback) {
    // Also discards the callback of an attempt still under way, without calling it.
    disconnectSocket();
    // Clients still closing stay owned until a later connect finds them finished.
    std::erase_if(clients, [](const auto& each) { return each->isFinished(); });
    announceSending();

    // Never left empty: a set connectCallback is how onClose tells a failed attempt from a lost
    // connection.
    connectCallback = callback ? std::move(callback) : [](ErrorCode) {};
    setCurState(STATE_BUSY);
    // A time left from an earlier stay in the background would let the new client's first ping
    // close it.
    backgroundSince = 0;

    socketio::Client& newClient = *clients.emplace_back(std::make_unique<socketio::Client>());
    // Set before connecting, because onConnect ignores an opening that finds no client.
    client = &newClient;
    listenTo(newClient);
    newClient.connect({.url = "wss://" + Tarlow::settings().socketHost + "/socket.io/v1/",
                       .query = {{"token", server().getAuthToken()}},
                       .caFile = Tarlow::settings().caFile});
}

void SocketManager::disconnectSocket() {
    if (isConnected()) announceSending();
    // Raised before closing, so that the close notification is already out of date and reports no
    // loss.
    ++generation;
    connectCallback = nullptr;
    setCurState(STATE_IDLE);
    // The exchange lets either this call or onPingSent take the client, so only one of them closes
    // it.
    if (socketio::Client* dropped = client.exchange(nullptr)) dropped->close();
}

void SocketManager::emit(Emit event, const ValueMap& payload) { emitText(event, toJson(payload)); }

void SocketManager::emitText(Emit event, const std::string& json) {
    // Read once, since the network thread may clear client at any moment. The object itself stays
    // alive in clients, which shrinks only in connect.
    socketio::Client* const sender = client;
    if (!sender || std::ranges::count(kEmits, event) == 0) return;
    announceSending();
    // EMIT_THROW_CARD, for instance, travels as "8". The event is captured for the answer, so that
    // onAck can pass it on with the text.
    sender->emit(event == EMIT_TEST ? "test" : std::to_string(event), {ZSecurity::encryptClientSocketString(json)},
                 [event, handOver = HandOver{this, generation}](const ValueVector& arguments) {
                     handOver(&SocketManager::onAck, event, firstText(arguments));
                 });
}

// The network thread.

void SocketManager::listenTo(socketio::Client& newClient) {
    const HandOver handOver{this, generation};
    newClient.onOpen = [handOver] { handOver(&SocketManager::onConnect); };
    newClient.onClose = [handOver](const std::string&) { handOver(&SocketManager::onClose); };
    newClient.onEvent = [handOver](const std::string& name, const ValueVector& arguments) {
        handOver(&SocketManager::onEvent, name, firstText(arguments));
    };
    // Not handed over: the main thread runs nothing while the app is in the background.
    newClient.onPingSent = [this, &newClient] { onPingSent(newClient); };
}

void SocketManager::onPingSent(socketio::Client& sender) {
    // One read serves both tests, as the main thread may reset the time in between.
    const double since = backgroundSince;
    if (since == 0 || static_cast<double>(wallClock().nowMillis()) - since <= kLongestBackgroundMillis) return;
    socketio::Client* expectedClient = &sender;
    // Gives up the sender only while it is still the current client; one already replaced is left
    // to whoever dropped it.
    if (!client.compare_exchange_strong(expectedClient, nullptr)) return;
    State expectedState = STATE_DONE;
    // Changes only STATE_DONE, so a STATE_BUSY set meanwhile by a new connect survives.
    curState.compare_exchange_strong(expectedState, STATE_IDLE);
    // The generation stays, so onClose still runs. It finds no client and reports no loss, but it
    // does answer a connect still pending.
    sender.close();
}

// The main thread.

void SocketManager::onConnect() {
    // The ping check may have dropped the client while this call was queued.
    if (!isConnected()) return;
    setCurState(STATE_DONE);
    // Emptied before the call, so that the callback can start a new connect and its callback is
    // not wiped.
    answer(std::exchange(connectCallback, nullptr), ERROR_CODE_OK);
}

void SocketManager::onClose() {
    // Null here means that the ping check gave the connection up on purpose.
    const bool wasWanted = client.exchange(nullptr) != nullptr;
    if (connectCallback) return onError();
    setCurState(STATE_IDLE);
    // Comes last, so that a listener that reconnects at once does not have its new state
    // overwritten.
    if (wasWanted) connectionLostListener(ERROR_CODE_NO_CONNECTION);
}

void SocketManager::onError() {
    setCurState(STATE_FAILED);
    answer(std::exchange(connectCallback, nullptr), ERROR_CODE_FAILED);
}

void SocketManager::onEvent(const std::string& name, const std::string& wireText) {
    // The name "7" finds roundStartListener; a name without a row is ignored.
    const auto row = std::ranges::find(kSlots, name, [](const auto& each) { return std::to_string(each.first); });
    if (isConnected() && row != std::end(kSlots)) (this->*row->second)(opened(wireText));
}

void SocketManager::onAck(Emit event, const std::string& wireText) {
    // One slot serves all acknowledgements, told apart by the event they answer.
    if (isConnected()) ackListener(event, opened(wireText));
}

}  // namespace ZServer
