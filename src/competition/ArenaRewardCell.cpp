/*
 * Builds one reward's marker from its layout and handles the tap that claims it. The constructor
 * settles from the entry whether the reward is reached or claimed, and that decides which layout
 * elements turn into nodes. A tap sends a claim to the server. A good answer swaps the yellow
 * button for the green layer and starts the arena's coin animation if the marker still exists,
 * then stores the new balance whether it exists or not.
 */
#include "competition/ArenaRewardCell.h"

#include <utility>

#include "competition/ArenaParts.h"
#include "competition/ArenaPopup.h"
#include "core/screen/Pictures.h"
#include "engine/Runtime.h"
#include "framework/ZSerialisationUtil.h"
#include "lobby/Hud.h"
#include "server/ServerManager.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor ArenaRewardCellAssetList{.plistList = {kArenaSheet, kPacksSheet}};

constexpr Vec2 kTakeOffShift{-20, 0};
constexpr Size kPriceMargin{20, 15};
/// A crown's marker shows this one, whichever is played for.
constexpr int kMarkerCrown = 1;

/// The server layer keeps one callback for all claims, so only one may be out, even across a reopening of the arena.
bool& isClaimPending() {
    struct Claim {
        bool isPending = false;
    };
    static Claim* claim = nullptr;
    return engine::singleton(claim)->isPending;
}

// Names both the field of the server's answer and the field of the player's details that hold the
// balance. Only coins map to coins, so a crown reward reads and writes cash.
const char* balanceKey(int rewardType) {
    return rewardType == ARENA_REWARD_TYPE_COINS ? PlayerDetailVO::kCoins : PlayerDetailVO::kCash;
}

// Stores the balance the server sent instead of adding the reward to the old one, so the stored
// figure matches the server's. The count of unclaimed rewards drops by one for each successful
// claim.
void recordClaim(int rewardType, int crownId, int newBalance) {
    PlayerDetailVO& player = *game().playerVO;
    const char* unclaimed = PlayerDetailVO::kArenaUnclaimedRewardCount;
    player.setValueFor(unclaimed, player.getIntValueFor(unclaimed) - 1);
    player.setValueFor(balanceKey(rewardType), newBalance);
    logArenaEarning(rewardType == ARENA_REWARD_TYPE_COINS);
    logArenaEvent(intermediaryReward(rewardType, crownId));
    // The display may not exist at this moment, and the details above are stored either way.
    if (Hud* display = Hud::getObject()) display->refreshComponents();
}

}  // namespace

// The argument has been moved from once rewardData is built, so the other fields read rewardData,
// which must stay declared before them. Meeting the target exactly counts as reached: 100 points
// of 100 do, 99 do not.
ArenaRewardCell::ArenaRewardCell(ValueMap reward, Size size)
    : GameWidget(ArenaRewardCellAssetList, size),
      rewardData(std::move(reward)),
      rewardType(rewardData["type"].asInt()),
      crownId(rewardData["crownId"].asInt()),
      isClaimed(rewardData["claimed"].asBool()),
      isReached(rewardData["points"].asInt() >= rewardData["pointTarget"].asInt()) {}

void ArenaRewardCell::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("Arena/ArenaRewardCell");
}

// The layout carries a picture for each kind of reward, and only the one that matches rewardType
// is built.
Node* ArenaRewardCell::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "coinStack4") && rewardType == ARENA_REWARD_TYPE_COINS)
        return add(sizedSprite(element), element);
    if (element.is("Rect", "cash") && rewardType == ARENA_REWARD_TYPE_CASH) return add(sizedSprite(element), element);
    if (element.is("Rect", "crown") && rewardType == ARENA_REWARD_TYPE_CROWN)
        return add(crownPicture(kMarkerCrown, element.size), element);
    if (element.is("Label", "point"))
        return add(label(rewardData["pointTarget"].asString(), {.size = 45, .box = element.size}), element);
    if (element.is("Label", "price")) return addPrice(element);
    return addPointerPart(element);
}

// Depends on the order of elements in the layout. The green background creates claimedLayer, so it
// must come before the tick and its background, and the yellow background must come before the
// TapToClaim label, which is otherwise left out.
Node* ArenaRewardCell::addPointerPart(const ZLayer::LayoutData& element) {
    if (element.is("Rect", "blue_pointer_bg_1") && !isReached) return add(sizedSprite(element), element);
    if (element.is("Rect", "green_pointer_bg_1")) {
        addChild(claimedLayer = make<Node>());
        // The layer is built even for an unclaimed reward and kept hidden, so that showClaim only
        // has to turn it on.
        claimedLayer->setVisible(isClaimed);
        return addTo(claimedLayer, sizedSprite(element), element);
    }
    if (element.is("Rect", "tick_mark") || element.is("Rect", "tick_mark_bg"))
        return addTo(claimedLayer, sizedSprite(element), element);
    if (element.is("Rect", "yellow_pointer_bg_1") && isReached && !isClaimed) {
        addChild(claimLayer = make<Node>());
        return addTo(claimLayer, spriteButton(element, &ArenaRewardCell::onClaimBtnClicked_callback), element);
    }
    if (element.is("Label", "TapToClaim") && claimLayer)
        return addTo(claimLayer, label("Tap To Claim", {.size = 25}), element);
    return nullptr;
}

// The box is larger than the element by the margin, so an element of 100 by 40 gives the text 120
// by 55 before it has to shrink.
Node* ArenaRewardCell::addPrice(const ZLayer::LayoutData& element) {
    const int amount = rewardData[rewardType == ARENA_REWARD_TYPE_CASH ? "cash" : "coins"].asInt();
    const Size box{element.size.width + kPriceMargin.width, element.size.height + kPriceMargin.height};
    return add(label(game().getDigitInNumberFormat(amount), {.size = 50, .box = box, .shrinks = true}), element);
}

void ArenaRewardCell::onClaimBtnClicked_callback(ZLayer::ZButton*) {
    // The exchange sets the flag and returns its former value in one step, so a second tap on this
    // or another marker ends here while a claim is out.
    if (std::exchange(isClaimPending(), true)) return;
    // The service has paid by the time it answers, so only the show depends on the marker.
    const auto claimRewardCallback = [type = rewardType, crown = crownId,
                                      show = ifAlive(this, &ArenaRewardCell::showClaim)](ErrorCode code,
                                                                                         const std::string& json) {
        // Cleared before the error check, so that a failed claim can be tried again.
        isClaimPending() = false;
        if (code != ERROR_CODE_OK) return;
        const int newBalance = ZLayer::ZSerialisationUtil::getValueMapFromString(json)[balanceKey(type)].asInt();
        // Must run before recordClaim: the animation counts up from the player's stored balance,
        // which recordClaim overwrites with the new one.
        show(newBalance);
        recordClaim(type, crown, newBalance);
    };
    server().claimArenaRewardCollection(std::to_string(rewardType), claimRewardCallback);
}

// Both layers exist here, since only a tap on the button in claimLayer leads to this call. The
// arena may have closed in the meantime, in which case the cast gives null and no coins fly. A
// marker at x 300 sends them off from x 280.
void ArenaRewardCell::showClaim(int newBalance) {
    claimedLayer->setVisible(true);
    claimLayer->setVisible(false);
    if (auto* arena = dynamic_cast<ArenaPopup*>(popups().getPopupWithId(POPUP_ID_ARENA)))
        arena->playCoinAnimation(rewardType == ARENA_REWARD_TYPE_COINS, getPosition() + kTakeOffShift, newBalance);
}

}  // namespace Tarlow
