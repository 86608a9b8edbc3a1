/*
 * Shows a ladder of free rewards and claims them from the service one at a time. The rows come
 * from the slots in freeCoinsVO, and the number of claims so far decides the state of each. A
 * click leads to claim either directly or through a rewarded video, whose end arrives in
 * doClaimFreeCoins. The reply goes into the player's data first, and then the rows change. Beside
 * this a countdown runs on the refresh label; when it is over, the popup asks for the profile
 * again and closes.
 */
#include "rewards/FreeCoins.h"

#include "core/ScreenCalls.h"
#include "core/screen/Controls.h"
#include "core/screen/Countdown.h"
#include "engine/scene/ClipNode.h"
#include "lobby/MainLobby.h"
#include "lobby/TimeAway.h"
#include "rewards/CoinsCell.h"
#include "rewards/RewardParts.h"
#include "server/Reply.h"
#include "server/ServerManager.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor FreeCoinsAssetList;

constexpr ScrollView::Bar kBar{kAmber, 10, 12};
constexpr Size kRoomForBar{50, 0};
constexpr Size kCellSize{1125, 135};
constexpr float kRowGap = 10;

/// The first two rows each begin a section.
constexpr const char* kSectionTitles[] = {"Free Coins", "Free Rewards"};
constexpr float kSectionHeight = 48;
constexpr float kSectionGap = 8;
constexpr float kSectionIndent = 100;

constexpr TextStyle kLeftText{.size = 40, .align = HAlign::Left};
constexpr TextStyle kRightText{.size = 40, .align = HAlign::Right};

constexpr ClaimTally kTally{"coin_gift_reward_time", "coin_gift_free_", "coin_gift_adrewards_", 5, 1};

int secondsLeft() { return playerNumber(PlayerDetailVO::kFreeCoinTimeLeft); }
/// The daily gift counts among the videos.
int nextRow() { return playerNumber(PlayerDetailVO::kFreeCoinAdsViewed); }

/// What a claim changes beyond the ladder. Gives the row that it paid.
int recordClaim(const Value& data) {
    // Read before the count goes up: with 2 claims so far, row 2 is the one paid, and 3 is stored
    // below.
    const int paid = nextRow();
    // The spin's countdown keeps the time it has stood still.
    catchUpOnRewardTimes();
    // Set only after the catch-up, which would shorten the new countdown too: 3600 seconds with 40
    // spent away would begin at 3560.
    game().playerVO->setValueFor(PlayerDetailVO::kFreeCoinTimeLeft, data["freeCoinTimeLeft"].asInt());
    game().playerVO->setValueFor(PlayerDetailVO::kFreeCoinAdsViewed, paid + 1);
    if (auto* lobby = currentSceneAs<MainLobby>()) lobby->refreshComponents(REMINDER_FREE_COINS);
    game().setLocalNotificationFor(REMINDER_FREE_COINS, secondsLeft());

    // A reply of 1 gives 0, which is not logged as a video; a reply of 3 gives 2.
    const int video = data["freeCoinAdsViewed"].asInt() - 1;
    if (video >= 1) game().logEvent("video_rewards", "collect_vr_" + std::to_string(paid), "video_rewards");
    kTally.logClaim(video);
    return paid;
}

CoinsCell* makeRow(int index, const Value& slot) {
    using enum CoinsCell::State;
    // With 2 claims so far, rows 0 and 1 are collected, row 2 is available and the later ones are
    // locked.
    const CoinsCell::State state = index < nextRow() ? Collected : index == nextRow() ? Available : Locked;
    return make<CoinsCell>(slot["coins"].asInt(), slot["cash"].asInt(), slot["image"].asString(), state,
                           index == 0 ? COINS_TYPE_DAILY : COINS_TYPE_REWARD_VIDEO, kCellSize);
}

}  // namespace

FreeCoins::FreeCoins() : GamePopup(FreeCoinsAssetList, POPUP_ID_FREE_COINS) {
    init(true);
    setUpTouches();
}

void FreeCoins::AssetsLoaded() {
    logPopupShown("FreeCoins");
    GamePopup::AssetsLoaded();
    LoadLayout("FreeCoins");
    // Needs the label and the layer that the layout has just made.
    startTimer();
    listenForBackKeyUnlessBusy(this, [this] { HD_onCloseBtnClick(nullptr); });
    rearrangeFriendBanners();
    showLoader(false);
}

Node* FreeCoins::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) {
        addChild(hudCutOut = game().createHudCutOut(true, true, false));
        return add(panel(element), element);
    }
    if (element.is("Label", "title")) return add(header("FREE REWARDS", 55), element);
    if (element.is("Button2", "btn_close"))
        return add(zooming(spriteButton(element, &FreeCoins::HD_onCloseBtnClick)), element);
    if (element.is("Rect", "scrollArea")) return rowList = add(scrollView(element.size + kRoomForBar, kBar), element);
    // The rows go into rowList, so the layout has to name "scrollArea" before "bgCell".
    if (element.is("Rect", "bgCell")) addRows(element.size);
    return addResetPart(element);
}

// "refreshIn" makes the layer that the clock and the time are added to, so it has to come first in
// the layout. The layer stays hidden until startTimer finds time left.
Node* FreeCoins::addResetPart(const ZLayer::LayoutData& element) {
    if (element.is("Label", "refreshIn")) {
        addChild(refreshLayer = hidden(make<Node>()));
        return addTo(refreshLayer, label("Resets in", kRightText.within(element.size)), element);
    }
    if (element.is("Rect", "refreshClock")) return addTo(refreshLayer, sprite("Common/Timer.png"), element);
    if (element.is("Label", "refreshTime"))
        return refreshTimeLabel = addTo(refreshLayer, label("", kLeftText.within(element.size)), element);
    return nullptr;
}

void FreeCoins::addRows(Size rowSize) {
    const ValueVector& slots = game().freeCoinsVO->getVO()[FreeCoinsVO::kSlots].asVector();
    // Never more rows than slots: a maximum of 6 with 5 slots gives 5, and a negative one gives 0.
    const int count = std::clamp<int>(game().freeCoinsVO->getIntValueFor(FreeCoinsVO::kMaxVideoCount), 0, slots.size());
    // Room for both titles is 2 * (8 + 48) = 112; five rows 135 high add 5 * (10 + 135) = 725,
    // which makes 837.
    const float sectionsHeight = std::size(kSectionTitles) * (kSectionGap + kSectionHeight);
    rowList->setInnerHeight(sectionsHeight + count * (kRowGap + rowSize.height));

    float top = rowList->getInnerSize().height;
    // Fills the list downwards, with top as the lower edge of what is placed so far. From 837 the
    // first title takes top to 781 and is centred at 805.
    const auto stack = [&](auto* node, float x, float gap, float height) {
        top -= gap + height;
        return addTo(rowList, node, Vec2{x, top + height / 2});
    };
    for (int i = 0; i < count; ++i) {
        if (i < std::ssize(kSectionTitles)) {
            Label* title = label(kSectionTitles[i], kLeftText.within({rowSize.width, kSectionHeight}));
            stack(title, kSectionIndent + rowSize.width / 2, kSectionGap, kSectionHeight);
        }
        coinsCells.push_back(stack(makeRow(i, slots[i]), rowList->getContentSize().width / 2, kRowGap, rowSize.height));
    }
}

void FreeCoins::HD_onCloseBtnClick(ZLayer::ZButton*) { popups().dismissPopup(this); }

void FreeCoins::OnOrientationchange(int) { game().updateHudCutOut(hudCutOut, true); }

void FreeCoins::updateTheTimer() {
    // The time spent away is taken off from outside this class, possibly before the layout has
    // made the label.
    if (refreshTimeLabel) refreshTimeLabel->setTag(secondsLeft());
}

void FreeCoins::startTimer() {
    // A countdown that is already running is left alone, so this may be called after every claim.
    if (isCountdownRunning(refreshTimeLabel) || secondsLeft() < 1) return;
    refreshLayer->setVisible(true);
    updateTheTimer();
    // Called once directly, so that the label does not stay empty until the first tick.
    changeFreeCoinsTime();
    startCountdown(refreshTimeLabel, [this] { changeFreeCoinsTime(); });
}

void FreeCoins::changeFreeCoinsTime() {
    if (tickCountdown(refreshTimeLabel) > 0) return;
    // Nobody will be left to hear the video end.
    if (isVideoPlaying) showLoader(false);
    server().getProfile({});
    popups().dismissPopup(this);
}

void FreeCoins::doClaimDailyCoins() {
    showLoader(true);
    claim();
}

// The flag is set only if a video really started, and doClaimFreeCoins pays only while it is set.
void FreeCoins::playVideo() { isVideoPlaying = playVideoFor(REWARD_PLACEMENT_FREE_COINS); }

void FreeCoins::doClaimFreeCoins(int rewarded) {
    loadRewardedVideos();
    // Clears the flag as it reads it, so a second report of the same video claims nothing.
    if (!std::exchange(isVideoPlaying, false)) return;
    // After a reward the loader stays up until the service has replied; without one it has to go
    // here.
    rewarded ? claim() : showLoader(false);
}

/// It names no step: the service pays the next one. It pays even when the countdown has closed the ladder
/// meanwhile, and then only the show is left out.
void FreeCoins::claim() {
    server().claimFreeCoins("", [ladder = WeakPtr<FreeCoins>(this), claim = ZLayer::LoaderClaim()](
                                    ErrorCode code, const std::string& json) {
        // An open popup handles the reply itself, errors included; the rest is for one that has
        // closed.
        if (ladder) return ladder->onClaimFreeCoinsRequest(code, json);
        claim.abandon();
        if (code != ERROR_CODE_OK) return;
        const Value data = dataOf(json);
        recordClaim(data);
        for (const char* balance : {PlayerDetailVO::kCoins, PlayerDetailVO::kCash}) {
            // A balance that the reply does not name keeps its old value.
            if (data.has(balance)) game().playerVO->setValueFor(balance, data[balance].asInt());
        }
        screenCalls::refreshHud();
    });
}

void FreeCoins::onClaimFreeCoinsRequest(ErrorCode code, const std::string& json) {
    // Comes before the code is checked, so that a failure does not leave the loader up.
    showLoader(false);
    if (code != ERROR_CODE_OK) return offerToReconnect();

    const Value data = dataOf(json);
    const int paid = recordClaim(data);
    // Reads the countdown that recordClaim has just stored, so it has to follow it.
    startTimer();
    if (CoinsCell* row = rowAt(paid)) {
        row->payOut(data["coins"].asInt(), data["cash"].asInt());
        row->changeState(CoinsCell::State::Collected);
    }
    // After the last row rowAt gives null, and there is nothing left to unlock.
    if (CoinsCell* row = rowAt(paid + 1)) row->changeState(CoinsCell::State::Available);
}

CoinsCell* FreeCoins::rowAt(int index) const {
    return index >= 0 && index < std::ssize(coinsCells) ? coinsCells[index] : nullptr;
}

}  // namespace Tarlow
