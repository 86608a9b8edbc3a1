/*
 * Builds the plate and the video symbol of reward buttons, starts rewarded videos, offers to
 * reconnect and tallies claims. The functions keep no state here; the tally's counters live in the
 * stored settings. playVideoFor leaves the busy overlay up, so its caller has to lower it once the
 * video's outcome is known.
 */
#include "rewards/RewardParts.h"

#include "core/screen/Ads.h"
#include "lobby/MainLobby.h"
#include "lobby/NoInternetPopup.h"
#include "server/SocketManager.h"

namespace Tarlow {
namespace {

constexpr float kPlateShortfall = 25;
constexpr Vec2 kRoomForVideoIcon{30, 0};
constexpr int kTallyWindowSeconds = 86400;

}  // namespace

Sprite* claimedPlate(Size buttonSize, const ClaimedLook& look) {
    const Size size{buttonSize.width, buttonSize.height - kPlateShortfall};
    Sprite* plate = nineSlice("Common/Base_Claimed.png", size);
    plate->setName("claimedBase");
    addTo(plate, label(look.word, {.size = look.fontSize, .box = size}), {look.wordX, size.height / 2 - 5});
    addTo(plate, sprite("Common/Tick.png"), size.centre() + Vec2{look.tickOffset, 0});
    return plate;
}

Sprite* addVideoIcon(ZLayer::ZButton* button, float inset, float scale) {
    Label* title = button->getTitle();
    title->setPosition(title->getPosition() + kRoomForVideoIcon);
    // Measured from the title's middle, as the symbol is its child: an inset of 15 on a button 300
    // wide puts it 135 to the left.
    const Vec2 place = title->getContentSize().centre() + Vec2{inset - button->getContentSize().width / 2, 0};
    return addTo(title, scaled(sprite("Common/reward_video.png"), scale), place);
}

bool playVideoFor(RewardVideoPlacement placement) {
    if (!isAdReady(AD_TYPE_REWARDED)) {
        native().displayToast("Reward Video Ad is not loaded yet.");
        return false;
    }
    showLoader(true);
    showRewardedVideo(placement);
    return true;
}

void offerToReconnect() {
    const ZLayer::ZPopup* top = popups().getTopPopup();
    // Keeps several failed requests from stacking one offer on another.
    const bool isOffered = top && top->getPopupId() == POPUP_ID_NO_INTERNET;
    if (!isOffered && !sockets().isConnected()) openPopup<NoInternetPopup>();
}

void rearrangeFriendBanners() {
    if (auto* lobby = currentSceneAs<MainLobby>()) lobby->checkForNotificationsVisiblity();
}

void ClaimTally::logClaim(int video) const {
    const double now = GameController::currentTimeMillis() / 1000;
    // A new window starts with the first claim after the old one has run out, and all counters
    // must be cleared before the count below is read.
    if (std::trunc(now - game().getDoubleForKey(windowKey)) > kTallyWindowSeconds) {
        game().setDoubleForKey(windowKey, now);
        game().setIntegerForKey(freeKey, 0);
        for (int i = 0; i < videoKeyCount; ++i) game().setIntegerForKey(videoKey + std::to_string(i), 0);
    }

    // With a first index of 0, video 1 is counted under index 0. Its second claim in a window is
    // logged as the video key, then "2_1": the count, then the video.
    const std::string key = video == 0 ? freeKey : videoKey + std::to_string(firstVideoIndex + video - 1);
    const int count = game().getIntegerForKey(key) + 1;
    game().setIntegerForKey(key, count);
    const std::string value =
        video == 0 ? freeKey + std::to_string(count) : videoKey + std::to_string(count) + "_" + std::to_string(video);
    game().logEvent("earn_virtual_currency", value, "earn");
}

}  // namespace Tarlow
