/*
 * Plays a timed run of skeleton animations for a new level, shows the reward on a card and then
 * leaves by itself. The layout builds the banner, the digits and a hidden reward layer. After that
 * the skeleton's end and completion events move the show on: the intro, then either a plain loop
 * or the card, whose intro uncovers the reward and sends it flying. A separate timer, started once
 * the layout is loaded, begins the exit, and the exit's completion clears the pending claim flag
 * and dismisses the popup.
 */
#include "rewards/LevelUp.h"

#include "engine/scene/ClipNode.h"
#include "framework/AppHooks.h"
#include "skeleton/Skeleton.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor levelUpAssetList{.plistList = {"Card/Card.plist"}};

constexpr const char* kAnalyticsName = "LevelUp";
constexpr const char* kSkeleton = "res/LevelUP_Json/Level Up";

/// Each step of the show has its track, by which the listeners know it.
enum Track {
    // The digits and the card effect use this number too, but on skeletons of their own, so their
    // events do not reach the banner's listeners.
    kIntro = 0,
    kIntroWait = 1,
    kBanner = 3,
    kDigitExit = 4,
    kCardIntro = 7,
    kCardExit = 8,
    kCardLoop = 10,
};

constexpr float kIntroTime = 1;
// Both show times count from the end of loading to the start of the exit; the exit animations come
// on top.
constexpr float kShowTime = 4;
constexpr float kShowTimeWithReward = 6;
constexpr float kRewardFadeInTime = 0.3f;
// Counted from the start of the fade-in, so the reward stands at full opacity for 0.7 of this
// second.
constexpr float kRewardStayTime = 1;
constexpr float kRewardFadeOutTime = 1;
constexpr float kClosingDelay = 0.1f;

constexpr float kDigitWidth = 100;
constexpr int kEffectZOrder = 99;
constexpr TextStyle kAmount{.size = 45, .align = HAlign::Left, .shrinks = true};
constexpr TextStyle kSingleAmount{.size = 50, .shrinks = true};

// An amount of 0 flies nothing, so flyReward can call this for both currencies without asking
// which was won.
void flyToHud(bool isCoin, Vec2 from, int amount) {
    const int balance = playerNumber(isCoin ? PlayerDetailVO::kCoins : PlayerDetailVO::kCash);
    if (amount > 0) game().playCoinAnimation(isCoin, from, balance + amount);
}

}  // namespace

// Negative values become 0. A minus sign in the level would otherwise reach addDigits as a digit
// with no number of its own, and a negative reward would distort the sum in buildSingleReward.
LevelUp::LevelUp(int level, int coins, int cash)
    : GamePopup(levelUpAssetList, POPUP_ID_LEVEL_UP),
      level(std::max(level, 0)),
      rewardCoins(std::max(coins, 0)),
      rewardCash(std::max(cash, 0)) {
    init(false);
    setTransperancy(0);
}

void LevelUp::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    game().playSFX("sounds/level_up_sfx.mp3");
    game().logEvent("level_up", "level_" + std::to_string(level), "level");
    GamePopup::AssetsLoaded();
    LoadLayout("LevelUp");
    // The layout must have built levelSkeleton by now, since closePopup plays the exit on it.
    runAfter(hasReward() ? kShowTimeWithReward : kShowTime, [this] { closePopup(); });
}

// The banner is built whatever the reward. The other elements depend on it: both currencies use
// the cash and coin pair, a single one uses the icon and value label, and without a reward they
// are left alone.
Node* LevelUp::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) return addBanner(element.position);
    if (rewardCoins > 0 && rewardCash > 0) return buildDoubleReward(element);
    return hasReward() ? buildSingleReward(element) : nullptr;
}

Node* LevelUp::buildDoubleReward(const ZLayer::LayoutData& element) {
    if (element.is("Rect", "cash")) return addIcon(false, element);
    if (element.is("Rect", "coinStack3")) return addIcon(true, element);
    if (!element.is("Label", "CashLabel") && !element.is("Label", "CoinLabel")) return nullptr;
    const int amount = element.name == "CashLabel" ? rewardCash : rewardCoins;
    return addToCashAndCoinLayer(label(std::to_string(amount), kAmount.within(element.size)), element);
}

Node* LevelUp::buildSingleReward(const ZLayer::LayoutData& element) {
    if (element.is("Rect", "Icon")) return addIcon(rewardCoins > 0, element);
    if (!element.is("Label", "ValueLabel")) return nullptr;
    // Just one of the two is above 0 here, so the sum is that one's amount: 500 coins and 0 cash
    // give "500".
    const std::string amount = std::to_string(rewardCoins + rewardCash);
    return addToCashAndCoinLayer(label(amount, kSingleAmount.within(element.size)), element);
}

Node* LevelUp::addBanner(Vec2 position) {
    addChild(hudCutOut = game().createHudCutOut(true, true, false));

    levelSkeleton = add(make<Skeleton>(kSkeleton), position);
    if (ZLayer::app::languageId() == ZLayer::app::kHindiLanguage) levelSkeleton->setSkin("hi");
    levelSkeleton->play(kIntro, "Intro");
    // The empty animation serves as a clock: its end on this track is what calls onIntroShown.
    levelSkeleton->queueEmpty(kIntroWait, kIntroTime);
    levelSkeleton->setOnEnd([this](const Skeleton::Event& event) {
        if (event.track == kIntroWait) onIntroShown();
    });
    levelSkeleton->setOnComplete([this](const Skeleton::Event& event) {
        // Without this test the completion of another track, such as the intro's, would uncover
        // the reward before the card is there.
        if (event.track != kCardIntro) return;
        enableCashAndCoin();
        levelSkeleton->play(kCardLoop, "WithCard_Loop", true);
    });
    addDigits(position);
    return levelSkeleton;
}

void LevelUp::addDigits(Vec2 position) {
    const std::string digits = std::to_string(level);
    // Moves the start half a digit to the left for each digit after the first, which centres the
    // row: for level 12 the digits stand at -50 and +50 from the banner's middle.
    position.x -= (digits.size() - 1) * kDigitWidth / 2;
    for (const char digit : digits) {
        auto* figure = digitSkeletons.emplace_back(add(make<Skeleton>(kSkeleton), position));
        figure->setSkin(std::string("Number_") + digit);
        figure->queue(kIntro, "Numbers_Intro");
        figure->queue(kIntro, "Numbers_Loop", true);
        position.x += kDigitWidth;
    }
}

// Also notes where the currency's flight to the display will start, which flyReward needs later.
Node* LevelUp::addIcon(bool isCoin, const ZLayer::LayoutData& element) {
    (isCoin ? coinFlyFrom : cashFlyFrom) = element.position;
    Sprite* icon = sprite(isCoin ? "Common/coinStack3.png" : "Common/cash.png");
    return addToCashAndCoinLayer(scaled(icon, element.size.height / icon->getContentSize().height), element);
}

Node* LevelUp::addToCashAndCoinLayer(Node* node, const ZLayer::LayoutData& element) {
    // Made on first use and hidden, so that icons and amounts stay out of sight until
    // enableCashAndCoin shows them together.
    if (!rewardLayer) addChild(rewardLayer = hidden(make<Node>()));
    return addTo(rewardLayer, node, element);
}

void LevelUp::onIntroShown() {
    if (hasReward()) {
        levelSkeleton->play(kCardIntro, "WithCard_Intro");
        game().playSFX("sounds/LevelUReward.mp3");
    } else {
        levelSkeleton->play(kBanner, "Loop", true);
    }
    add(make<Skeleton>(kSkeleton), levelSkeleton->getPosition(), kEffectZOrder)->play(kIntro, "Card_VFX");
}

// Reached through the card's intro, which is played for a reward alone, so the layout has to have
// added the reward layer by then.
void LevelUp::enableCashAndCoin() {
    rewardLayer->setVisible(true);
    // The layer itself draws nothing; its opacity has to pass to its children for the fades to
    // show.
    rewardLayer->setCascadeOpacity(true);
    rewardLayer->setOpacity(0);
    rewardLayer->runAction(fadeIn(kRewardFadeInTime));
    runAfter(kRewardStayTime, [this] { flyReward(); });
}

void LevelUp::flyReward() {
    rewardLayer->runAction(fadeOut(kRewardFadeOutTime));
    flyToHud(false, cashFlyFrom, rewardCash);
    flyToHud(true, coinFlyFrom, rewardCoins);
}

void LevelUp::closePopup() {
    // Set before an exit starts, so that its completion is caught. With a reward there are two
    // stages: the card's exit completes and calls playExit, then "Exit" completes and the popup is
    // dismissed 0.1 seconds later. Without one, the first stage is skipped.
    levelSkeleton->setOnComplete([this](const Skeleton::Event& event) {
        if (event.track == kCardExit) playExit();
        if (event.animation != "Exit") return;
        runAfter(kClosingDelay, [this] {
            game().playerVO->setValueFor(PlayerDetailVO::kPendingLevelClaimFlag, false);
            popups().dismissPopup(this);
        });
    });
    if (!hasReward()) return playExit();
    levelSkeleton->clearTracks();
    levelSkeleton->play(kCardExit, "WithCard_Exit");
}

void LevelUp::playExit() {
    levelSkeleton->play(kBanner, "Exit");
    for (Skeleton* figure : digitSkeletons) figure->play(kDigitExit, "Numbers_Exit");
}

void LevelUp::onDismissPopup(int, std::string) { logPopupClick(kAnalyticsName); }

void LevelUp::OnOrientationchange(int) { game().updateHudCutOut(hudCutOut, true); }

}  // namespace Tarlow
