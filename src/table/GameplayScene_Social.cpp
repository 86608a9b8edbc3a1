#include "core/screen/Ads.h"
#include "framework/NotYetBuilt.h"
#include "social/GameMenu.h"
#include "table/GameplayScene.h"
#include "table/OnlineGame.h"
#include "table/PlayerProfileWidget.h"

namespace Tarlow {
namespace {

constexpr TextStyle kBigCaption{.size = 80,
                                .textColour = {255, 247, 101},
                                .lineSpacing = -30,
                                .outline = {{126, 59, 22}, 5},
                                .shadow = {kBlack.withAlpha(100), {0, -10}}};
constexpr float kCaptionMargin = 200;
constexpr float kCaptionDropTime = 0.25f;
constexpr float kCaptionRestTime = 0.5f;

}  // namespace

void GameplayScene::listenToPlayers() {
    notYetBuilt("ChatWindow");  // inGameChatListener, userDetailsListener, giftReceiveListener
}

void GameplayScene::initializeMutedPlayers() {
    const auto user = game().seatedPlayer(mySeatIndex);
    for (const Value& id : user->getVO()[PlayerDetailVO::kChatMuteUserIds].asVector())
        mutedPlayerIds.insert(id.asString());
}

PlayerProfileWidget* GameplayScene::getPlayerByPlayerId(const std::string& id) const {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (game().seatedPlayer(seat)->getStrValueFor(PlayerDetailVO::kId) == id) return playerWidgets[seat];
    }
    return nullptr;
}

void GameplayScene::setMutePlayerAtIndex(int playerIndex, bool mute) {
    if (isSeat(playerIndex)) playerWidgets[playerIndex]->setMuteChat(mute);
}

void GameplayScene::showSpeechBubble(int, const std::string&) {
    notYetBuilt("ChatBubble");  // In bubbleLayer, over the seat's profilePicPosition(), in place of its last one.
}

void GameplayScene::showBannerInfo(const std::string& text) {
    game().playSFX("sounds/25_RoundRevealSFX.mp3");
    const auto dropTo = [](float y) {
        return eased(ease::backInOut, moveTo(kCaptionDropTime, {visibleCentre().x, y}));
    };
    Label* caption = add(label(text, kBigCaption), {visibleCentre().x, visibleSize().height + kCaptionMargin});
    caption->runAction(
        sequence(dropTo(visibleCentre().y), delay(kCaptionRestTime), dropTo(-kCaptionMargin), removeSelf()));
}

void GameplayScene::initializeAds() {
    hideBanner(AD_TYPE_MENU_BANNER);
    if (isAdReady(AD_TYPE_TABLE_BANNER)) game().logEvent("banner_ads", modeName("ingame_", gameMode), "banner_ads");
    showTableBanner();
    loadInterstitials();
}

void GameplayScene::showTableBanner() {
    if (!popups().getPopupWithId(POPUP_ID_CHAT_WINDOW)) showBanner(AD_TYPE_TABLE_BANNER);
}

void GameplayScene::HD_onChatBtnClick(ZButton*) {
    if (game().playerVO->getBoolValueFrom(PlayerDetailVO::kSettings, PlayerDetailVO::kChatMute))
        return notYetBuilt("ChatTurnOn");
    hideBanner(AD_TYPE_TABLE_BANNER);
    notYetBuilt("ChatWindow");
}

void GameplayScene::HD_onEmojiBtnClick(ZButton*) { notYetBuilt("EmojiPopup"); }

void GameplayScene::HD_onMenuBtnClick(ZButton*) {
    popups().AddAndShowPopup(make<GameMenu>(lobbyId, gameMode), kMenuZOrder);
}

}  // namespace Tarlow
