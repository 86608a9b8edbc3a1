#include "lobby/StakeLobby.h"

#include <utility>

#include "core/screen/Ads.h"
#include "core/screen/Controls.h"
#include "lobby/Hud.h"
#include "lobby/LobbyIcon.h"
#include "lobby/MainLobby.h"
#include "lobby/TimeAway.h"

namespace Tarlow {
namespace {

constexpr float kTileGap = 50;
constexpr int kNoLimit = -1;

float extraWidth() { return visibleSize().width - 1920; }

const char* titleFor(int rounds) { return rounds == kQuickRounds ? "1 Round Match" : "5 Rounds Match"; }

/// A rich player is kept out of the low stakes.
bool admitsPlayer(const Value& lobby) {
    const int limit = lobby["limit"].asInt();
    return limit == kNoLimit || playerNumber(PlayerDetailVO::kCoins) < limit;
}

/// A row with room to spare is centred, as if four tiles filled the screen.
float rowStart(int tileCount, float tileWidth, float viewWidth) {
    if (tileWidth * tileCount >= viewWidth - tileWidth) return 0;
    return (extraWidth() + tileWidth * (4 - tileCount) - kTileGap * tileCount) / 2;
}

}  // namespace

StakeLobby::StakeLobby(const ZLayer::AssetDescriptor& assets, int sceneId, int rounds, Look look)
    : GameScene(assets, sceneId), rounds(rounds), look(std::move(look)) {}

void StakeLobby::AssetsLoaded() {
    GameScene::AssetsLoaded();
    LoadLayout("PWFLobby");
    hud().setZprofileVisible(false);
    showBanner(AD_TYPE_MENU_BANNER, look.bannerName);
}

void StakeLobby::onGameInterrupt(bool isBack) {
    if (isBack) catchUpOnRewardTimes();
}

void StakeLobby::onExit() {
    if (Hud::getObject()) {
        hud().setEnableBtns(true, true, true);
        hud().setZprofileVisible(true);
    }
    GameScene::onExit();
}

Node* StakeLobby::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "hud")) return Hud::showOn(this, element);
    if (element.is("Label", "title"))
        return roundsTitleLabel = add(label(titleFor(rounds), kHeading.within(element.size)), element);
    if (element.is("Button2", "btn_back")) return add(zooming(spriteButton(element, onBackBtnClick)), element);
    if (element.is("Rect", "scrollRect")) return addRow(element);
    if (element.is("Rect", "iconRect")) setIcons(element.size);
    return nullptr;
}

Node* StakeLobby::addRow(const ZLayer::LayoutData& element) {
    // It starts clear of a cut-out on the left, and runs off the right edge: any tile can be pulled out from there.
    const float cutOutWidth = visibleSize().width - stage().safeArea().size.width;
    const Size size = element.size + Size{extraWidth() - cutOutWidth, 0};
    return tileScrollView = add(scrollStrip(size, look.bar), element.position + Vec2{cutOutWidth / 2, 0});
}

void StakeLobby::setIcons(Size tileSize) {
    const ValueVector& lobbies = game().globalConfigVO->section("lobbies_config")["lobbies"].asVector();
    const Size view = tileScrollView->getContentSize();
    float x = rowStart(static_cast<int>(lobbies.size()), tileSize.width, view.width) + tileSize.width / 2;
    for (const Value& lobby : lobbies) {
        if (!admitsPlayer(lobby)) continue;
        auto* tile = make<LobbyIcon>(lobby.asMap(), tileSize, rounds, !isGuided() || tiles.empty());
        tiles.push_back(addTo(tileScrollView, tile, {x, view.height / 2}));
        tileScrollView->setInnerWidth(x + tileSize.width);
        x += tileSize.width + kTileGap;
    }
    tileScrollView->setEnabled(!isGuided());
}

void StakeLobby::setRounds(int newRounds) {
    rounds = newRounds;
    roundsTitleLabel->setText(game().getLanguageString(titleFor(rounds)));
    for (LobbyIcon* tile : tiles) tile->setArenaPointsWithRounds(rounds);
}

void StakeLobby::onBackBtnClick(ZLayer::ZButton*) { goTo<MainLobby>(false); }

/// The store hides the banner while it is open.
void StakeLobby::onDismissPopup(int popupId, std::string) {
    if (popupId == POPUP_ID_IAP) showBanner(AD_TYPE_MENU_BANNER);
}

}  // namespace Tarlow
