/*
 * Extends the common seat with what the online table shows of a player: coins, level, crown, a
 * mute mark and a gift button. The layout's elements come to buildSeatElement, which keeps
 * pointers to the parts that change later and leaves unknown elements to the base class. Those
 * pointers are null at first, so the setters test them, and mute and search also keep a flag that
 * is applied once the assets have loaded. Clicks on the picture or the gift button do something
 * only while the seat is inside a GameplayScene.
 */
#include "table/PlayerProfileWidget.h"

#include "competition/ArenaTypes.h"
#include "core/screen/Ads.h"
#include "engine/base/Strings.h"
#include "engine/scene/Progress.h"
#include "engine/scene/Shapes.h"
#include "framework/ZProfilePic.h"
#include "server/SocketManager.h"
#include "social/GiftPopup.h"
#include "social/PlayerProfilePopup.h"
#include "store/inventory/InventoryManager.h"
#include "table/GameplayScene.h"

namespace Tarlow {
namespace {

using Player = PlayerDetailVO;

constexpr TextStyle kCoins{.size = 25, .shrinks = true};
constexpr TextStyle kLevel{.size = 25, .textColour = {124, 62, 23}};
constexpr int kDiscSegments = 32;
constexpr float kFlashTime = 1;

}  // namespace

PlayerProfileWidget::PlayerProfileWidget(int seatPosition, int playerIndex, int mySeatIndex, Size size)
    : SeatWidget(seatPosition, playerIndex, size), mySeatIndex(mySeatIndex) {}

// Muting and searching may have been asked for while their nodes were still null. Their flags are
// therefore applied again here, after the base class has done its loading.
void PlayerProfileWidget::WidgetAssetsLoaded() {
    SeatWidget::WidgetAssetsLoaded();
    UpdateCoinAndCash();
    updateLevel();
    setMuteChat(isChatMuted);
    if (isSearching) startAvatarAnimation();
}

Node* PlayerProfileWidget::buildSeatElement(const ZLayer::LayoutData& element) {
    if (element.is("Rect", "Coins")) return add(sprite(element), element);
    if (element.is("Label", "playerCoins")) return coinsLabel = add(label("", kCoins.within(element.size)), element);
    if (element.is("Rect", "star")) return add(sprite("GameplayScene/star.png"), element);
    if (element.is("Label", "levelNum")) return levelLabel = add(label("", kLevel.within(element.size)), element);
    if (element.is("Rect", "crown")) return buildCrown(element);
    if (element.is("Rect", "Chat_Mute")) return chatMuteIcon = add(sprite(element), element);
    if (element.is("Button2", "gift")) {
        const auto onClick = handler(&PlayerProfileWidget::HD_onGiftBtnClick);
        return giftButton = add(ZLayer::ZButton::createSpriteZButton(element.folder, "Gift_1", onClick), element);
    }
    // The base class builds the picture before the flash is added, and the picture stays the node
    // that is returned for the element.
    Node* node = SeatWidget::buildSeatElement(element);
    if (element.is("Profile", "profilePic")) flashPicture(element);
    return node;
}

Node* PlayerProfileWidget::buildCrown(const ZLayer::LayoutData& element) {
    const int crownId = player()->getIntValueFor(Player::kLastUnlockedCrownId);
    // A player without a valid crown gets no node at all.
    if (!isCrownId(crownId)) return nullptr;
    Sprite* crown = add(sprite(formatted("Common/crown_%d.png", crownId)), element);
    // The layout's size overrules the image's own.
    crown->setContentSize(element.size);
    return crown;
}

// Covers the picture with a white disc that fades within a second and then removes itself, so no
// pointer to it is kept. A picture 80 wide gets a radius of 40.
void PlayerProfileWidget::flashPicture(const ZLayer::LayoutData& element) {
    auto* flash = add(make<Shapes>(), element.position);
    flash->addDisc({}, element.size.width / 2, kDiscSegments, kWhite);
    flash->runAction(sequence(fadeOut(kFlashTime), removeSelf()));
}

// A part's position is in this widget's space, and the parent transform carries it into the
// table's. That holds only for direct children of the widget.
Vec2 PlayerProfileWidget::inTable(const Node* part) const {
    return part ? toParentTransform().apply(part->getPosition()) : getPosition();
}

Vec2 PlayerProfileWidget::profilePicPosition() const { return inTable(profilePic); }

Vec2 PlayerProfileWidget::giftButtonPosition() const { return inTable(giftButton); }

void PlayerProfileWidget::SetTimerTo(float percent, float duration, bool playTick) {
    // Only a ring that runs down over some time ticks: from 100 to 0 in 10 seconds it does, from 0
    // to 100 or with no duration it doesn't. The ring's percentage has to be compared before the
    // call below changes it. An older tick is stopped first, because only one sound id is
    // remembered.
    if (playTick && duration > 0 && timerGreen && timerGreen->getPercentage() > percent) {
        stopTick();
        timerSoundId = game().playSFX("sounds/timer.mp3");
    }
    SetTimerTo(percent, duration);
}

// The tick ends whether the timer is being shown or hidden; a new one needs another SetTimerTo
// with `playTick`.
void PlayerProfileWidget::SetTimerVisibilityTo(bool visible) {
    stopTick();
    SeatWidget::SetTimerVisibilityTo(visible);
}

void PlayerProfileWidget::stopTick() {
    if (timerSoundId) game().stopSounds(*timerSoundId);
    // Forgetting the id keeps a later call from stopping a sound that has already ended.
    timerSoundId.reset();
}

void PlayerProfileWidget::UpdateCoinAndCash() {
    if (coinsLabel) coinsLabel->setText(game().getDigitInNumberFormat(player()->getIntValueFor(Player::kCoins)));
}

void PlayerProfileWidget::updateLevel() {
    if (levelLabel) levelLabel->setText(player()->getStrValueFor(Player::kLevel));
}

// The flag is stored even when nothing is built yet, and the gift button is hidden for as long as
// the chat is muted.
void PlayerProfileWidget::setMuteChat(bool mute) {
    isChatMuted = mute;
    if (chatMuteIcon) chatMuteIcon->setVisible(mute);
    if (giftButton) giftButton->setVisible(!mute);
}

void PlayerProfileWidget::setPlayerProfileBtnEnable(bool enable) {
    if (profilePic) profilePic->setPlayerProfileBtnEnable(enable);
}

void PlayerProfileWidget::showProfilePopup(int friendFlag, std::set<std::string>& mutedIds) {
    openPopup<PlayerProfilePopup>(playerIndex, mySeatIndex, friendFlag, mutedIds);
}

void PlayerProfileWidget::startAvatarAnimation() {
    isSearching = true;
    if (profilePic) profilePic->startSearchingAnimation(true);
}

void PlayerProfileWidget::HD_onProfileClick() {
    const auto* table = findAncestor<GameplayScene>();
    if (!table) return;
    hideBanner(AD_TYPE_TABLE_BANNER);
    const std::string oldId = player()->getStrValueFor(Player::kUserIdOld);
    // The older id is preferred as the friend's id, and the current one is sent only where the
    // older is empty.
    sockets().emit(EMIT_USER_DETAILS, {{"friendId", oldId.empty() ? player()->getStrValueFor(Player::kId) : oldId},
                                       {"tableId", table->getTableId()}});
}

void PlayerProfileWidget::HD_onGiftBtnClick(ZLayer::ZButton*) {
    const auto* table = findAncestor<GameplayScene>();
    // Gifts need a table that is past matchmaking and an inventory that is ready; otherwise the
    // click does nothing.
    if (!table || table->getCurState() == GameplayScene::TABLE_STATE_MATCHMAKING || !inventory().isReady()) return;
    openPopup<GiftPopup>(playerIndex);
}

}  // namespace Tarlow
