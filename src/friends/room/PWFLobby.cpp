#include "friends/room/PWFLobby.h"

#include "framework/ZSerialisationUtil.h"
#include "friends/FriendTypes.h"
#include "friends/room/PWFMatchMaking.h"
#include "lobby/LobbyIcon.h"
#include "server/SocketManager.h"

namespace Tarlow {
namespace {

using ZLayer::ZSerialisationUtil;

const ZLayer::AssetDescriptor pwfSceneAssetList{.plistList = {"PWFLobby/PWFLobby.plist"}};

constexpr ScrollView::Bar kOrangeBar{{255, 150, 0}, 10, 50};
constexpr int kClassicTab = 0;
constexpr int kQuickTab = 1;

void sendChallenges(const RoomDetails& room) {
    const char* kind = room.rounds == kQuickRounds ? "quick_request" : "classic_request";
    game().logEvent("challenge_request", kind, "challenge_request");
    for (const Value& id : ZSerialisationUtil::getValueVectorFromString(game().getStringForKey("frdChallengeId"))) {
        sockets().emit(EMIT_CHALLENGE_ACK,
                       {{"friendId", id.asString()}, {"tableId", room.tableId}, {"flag", CHALLENGE_FLAG_REQUEST}});
    }
}

}  // namespace

PWFLobby::PWFLobby(int rounds, bool isChallenge)
    : StakeLobby(pwfSceneAssetList, SCENE_ID_PWF_LOBBY, rounds, {kOrangeBar, "lobbyscreen_pwf"}),
      isChallenge(isChallenge),
      tabs(rounds == kQuickRounds ? kQuickTab : kClassicTab) {
    sockets().ackListener.assign(this, &PWFLobby::onSocketAckListener);
}

void PWFLobby::AssetsLoaded() {
    StakeLobby::AssetsLoaded();
    listenForBackKey(this, [] { onBackBtnClick(nullptr); });
}

Node* PWFLobby::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.type == "Tab") return add(tabs.makeButton(element, [this](int tab) { HD_OnTabSwitch(tab); }), element);
    if (element.is("Label", "tab1")) return add(label("Classic Online", kHeading.within(element.size)), element);
    if (element.is("Label", "tab2")) return add(label("Quickplay Online", kHeading.within(element.size)), element);
    return StakeLobby::CreateCustomLayoutObject(element);
}

void PWFLobby::HD_OnTabSwitch(int tab) {
    tabs.select(tab);
    setRounds(tab == kQuickTab ? kQuickRounds : kClassicRounds);
    for (LobbyIcon* tile : tiles) tile->setOnlinePlayers();
}

void PWFLobby::onSocketAckListener(Emit emit, const std::string& json) {
    if (emit != EMIT_CREATE_ROOM) return;
    showLoader(false);
    const ValueMap answer = ZSerialisationUtil::getValueMapFromString(json);
    if (answer["status"].asInt() != kAckCreated || !answer.has("data")) return;

    RoomDetails room = RoomDetails::from(answer["data"]);
    room.lobbyId = game().getIntegerForKey("lobbyId");
    room.isChallenge = isChallenge;
    if (isChallenge) sendChallenges(room);
    goTo<PWFMatchMaking>(std::move(room));
}

}  // namespace Tarlow
