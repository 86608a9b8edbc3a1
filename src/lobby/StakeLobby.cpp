#include "lobby/StakeLobby.h"

#include <algorithm>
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
    // It runs from the edge of the safe area, clear of a cut-out, off the right edge of the screen: a scrolled tile is
    // cut by an edge of the screen and not short of one. The tiles still start where the element's left edge was.
    const float cutOutWidth = visibleSize().width - stage().safeArea().size.width;
    const Size size = element.size + Size{extraWidth() - cutOutWidth, 0};
    const float left = element.position.x + cutOutWidth / 2 - size.width / 2;
    rowIndent = std::max(left - stage().safeArea().origin.x, 0.f);
    const Size strip = size + Size{rowIndent, 0};
    return tileScrollView = add(scrollStrip(strip, look.bar), {left - rowIndent + strip.width / 2, element.position.y});
}

void StakeLobby::setIcons(Size tileSize) {
    const ValueVector& lobbies = game().globalConfigVO->section("lobbies_config")["lobbies"].asVector();
    const Size view = tileScrollView->getContentSize();
    float x = rowIndent + rowStart(static_cast<int>(lobbies.size()), tileSize.width, view.width - rowIndent) +
              tileSize.width / 2;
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
