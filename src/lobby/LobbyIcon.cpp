/*
 * Draws one stake's tile from its configuration entry and turns a tap on it into a game. The
 * layout creates the labels first, and the two setters then fill them from the global
 * configuration and the player's values; they can be called again later, and do nothing while
 * their label is missing. A touch becomes a tap only if it hardly moves sideways, so that the row
 * can still be scrolled. The tap then checks the connection, the scene and the player's coins
 * before it asks for a room or opens the table.
 */
#include "lobby/LobbyIcon.h"

#include <algorithm>
#include <cmath>

#include "core/screen/Waiting.h"
#include "engine/base/Strings.h"
#include "lobby/Seating.h"
#include "lobby/Stakes.h"
#include "server/SocketManager.h"
#include "table/GameplayScene.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor lobbyIconAssetList{.plistList = {"Arena/Arena.plist"}};

constexpr Colour kPrizeBrown{173, 84, 19};
constexpr TextStyle::Outline kPrizeOutline{{236, 197, 82}, 2};
constexpr TextStyle::Shadow kShadow{kBlack, {0, -2}};
constexpr TextStyle kPrizeCaption{.size = 40, .textColour = kPrizeBrown, .outline = kPrizeOutline};
constexpr TextStyle kPrize{.size = 45, .textColour = kPrizeBrown, .align = HAlign::Left, .outline = kPrizeOutline};
constexpr TextStyle kFeeCaption{.size = 40, .shadow = kShadow};
constexpr TextStyle kFee{.size = 40, .align = HAlign::Left, .shadow = kShadow};
constexpr TextStyle kPlayers{.size = 28, .lineSpacing = -12, .shadow = kShadow};

// The pictures are numbered from 0 to 5, and an id outside that range takes the nearest: lobby 8
// shows stake_5.png.
constexpr int kStakePictures = 6;
/// Whoever has the crown after this one has finished the arena.
constexpr int kLastCrownButOne = 5;
/// A finger that moves this far sideways is scrolling the row.
constexpr float kScrollDistance = 50;

}  // namespace

// The parameter `lobby` has been moved from by the time the body runs; `lobbyId()` reads the
// member. Touches are not swallowed, so whatever scrolls the row gets them too. Without
// `touchable` the tile only shows its values.
LobbyIcon::LobbyIcon(ValueMap lobby, Size size, int rounds, bool touchable)
    : GameWidget(lobbyIconAssetList, size), lobby(std::move(lobby)), rounds(rounds) {
    setName(formatted("lobby%d", lobbyId()));
    if (!touchable) return;
    const auto onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    addListener({.touchBegan = [this](const Touch& touch) { return onTouchBegan(touch); },
                 .touchEnded = onEnded,
                 .touchCancelled = onEnded,
                 .swallowsTouches = false});
}

void LobbyIcon::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("RoomIcon");
    // The labels exist only once the layout is loaded, so the values are filled in after it.
    setArenaPointsWithRounds(rounds);
    setOnlinePlayers();
}

Node* LobbyIcon::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Image", "iconBg")) return add(sprite("PWFLobby/Lobby_Card.png"), element);
    if (element.is("Image", "stake"))
        return add(sprite(formatted("PWFLobby/stake_%d.png", std::clamp(lobbyId(), 0, kStakePictures - 1))), element);
    if (element.is("Label", "winUpto")) return add(label("First Place", kPrizeCaption)->setBold(true), element);
    if (element.is("Label", "winAmt"))
        return add(label(lobby["displayWin"].asString(), kPrize.within(element.size)), element);
    if (element.is("Label", "bet")) return add(label("Entry Fee", kFeeCaption), element);
    if (element.is("Label", "entryAmtText"))
        return add(label(lobby["displayBet"].asString(), kFee.within(element.size)), element);
    if (element.is("Label", "livePlayers")) return playersLabel = add(label("", kPlayers), element);
    return addArenaPart(element);
}

Node* LobbyIcon::addArenaPart(const ZLayer::LayoutData& element) {
    if (element.is("Rect", "token-holder")) {
        // The holder stands at the origin, so its children can use the layout's positions
        // unchanged, and hiding it hides them all. It shows up to crown 5 and is hidden from 6 on.
        // The layout must name it before the other arena parts, which are added to it. Its own
        // element does not return here but goes on to the checks below.
        arenaHolder = add(make<Node>(), Vec2{});
        arenaHolder->setVisible(playerNumber(PlayerDetailVO::kLastUnlockedCrownId) <= kLastCrownButOne);
    }
    if (element.is("Label", "arenaPoint"))
        return arenaPointsLabel = addTo(arenaHolder, label("", {.size = 40})->setBold(true), element);
    if (!element.isLike("Rect", "token-holder") && !element.is("Rect", "arena_coin")) return nullptr;
    Sprite* picture = addTo(arenaHolder, sprite(element), element);
    picture->setContentSize(element.size);
    return picture;
}

void LobbyIcon::setArenaPointsWithRounds(int newRounds) {
    rounds = newRounds;
    const Value& byPlace =
        game().globalConfigVO->section("lobbies_config")["arenaPoints"][rounds == kQuickRounds ? "quick" : "classic"];
    // The points are those for first place, looked up by the lobby's id. If there is no entry for
    // it, the label keeps its text.
    const Value& points = byPlace["1"].at(lobbyId());
    if (arenaPointsLabel && !points.isNull()) arenaPointsLabel->setText(points.asString());
}

void LobbyIcon::setOnlinePlayers() {
    if (!playersLabel) return;
    const char* counts =
        rounds == kQuickRounds ? PlayerDetailVO::kLobbiesPlayerCount : PlayerDetailVO::kLobbiesClassicPlayerCount;
    // The counts are indexed by lobby id, with a separate list for quick and for classic games.
    const int players = game().playerVO->getVO()[counts].at(lobbyId()).asInt();
    playersLabel->setText(game().getLanguageString("Players Online") + "\n" + std::to_string(players));
}

bool LobbyIcon::onTouchBegan(const Touch& touch) const {
    return getBoundingBox().contains(touch.location) && isExposedAt(touch.location);
}

void LobbyIcon::onTouchEnded(const Touch& touch) {
    // A finger that ends 49 to the side of its start is a tap, one at 50 is not. Vertical movement
    // is not looked at.
    if (std::abs(touch.location.x - touch.start.x) < kScrollDistance) onButtonClicked();
}

void LobbyIcon::onButtonClicked() {
    const int scene = scenes().currentSceneId;
    if (!sockets().isConnected() || (scene != SCENE_ID_ONLINE_LOBBY && scene != SCENE_ID_PWF_LOBBY)) return;
    game().playSFX(ZLayer::kTapSound);
    // This comes before anything is sent or opened, so a refusal leaves the player where they are.
    if (!chooseAffordableLobby(lobbyId(), "out_of_coins_lobby_selection")) return;

    if (scene == SCENE_ID_PWF_LOBBY) {
        return emitAndWait(EMIT_CREATE_ROOM, {{"lobbyId", lobby["lobbyId"].asDouble()}, {"rounds", rounds}});
    }
    showLoader(true);
    seatPlayerAlone();
    // Any number of rounds other than `kQuickRounds` opens a classic game.
    goTo<GameplayScene>(rounds == kQuickRounds ? GAME_MODE_QUICK : GAME_MODE_CLASSIC, "", lobbyId(), rounds, "");
}

}  // namespace Tarlow
