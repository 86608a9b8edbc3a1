/*
 * Tells a player after a game, in one or two sliding strips, how far the crown has come and what
 * was unlocked. announce checks the entry and makes a strip for the progress and, if a reward was
 * unlocked, another for that. The strips are of the same class, and the reward type stored in
 * their data decides what they draw: kProgress sends the layout's elements to buildProgressPart,
 * other values to buildRewardPart. Nothing links the two strips but a delay worked out from the
 * slide times, and each removes itself when its slide ends.
 */
#include "competition/ArenaNotification.h"

#include "competition/ArenaParts.h"
#include "competition/ArenaTypes.h"
#include "core/screen/Pictures.h"
#include "core/screen/Touches.h"
#include "engine/base/Strings.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Progress.h"
#include "table/remaining/RemainingCards.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor arenaNotificationAssetList{.plistList = {"Arena/Arena.plist"}};

constexpr const char* kRewardType = "arenaRewardUnlockedType";
/// In place of a reward's type.
constexpr int kProgress = -1;

constexpr Size kStripSize{750, 170};
constexpr int kStripZOrder = 1000;
constexpr int kRewardGlobalZOrder = 10;
constexpr Vec2 kSlide{0, 300};
constexpr float kSlideTime = 0.33f;
constexpr float kStayTime = 2;
constexpr float kFillDelay = 0.7f;
constexpr float kFillTime = 0.5f;

constexpr CrownTable kCrownRise{45, 35, 25, 15, 5, 0};
// Indexed by the reward's type, so the order must follow the values of the ARENA_REWARD_TYPE
// constants.
constexpr const char* kRewardTexts[] = {"Coin Reward Unlocked!", "Cash Reward Unlocked!", "New Crown Unlocked!"};
constexpr TextStyle kTitle{.size = 40, .colour = kGold};
constexpr TextStyle kPoints{.size = 35, .shrinks = true, .outline = {kNightViolet, 2}};
constexpr TextStyle kReward{.size = 35, .align = HAlign::Left, .shrinks = true};

// Waits, slides the strip down by 300, holds it for two seconds, slides it back and removes it.
// The moves are relative, so they can be set up before the strip gets its raised starting position
// below.
Node* slideIn(const ValueMap& data, Vec2 position, float wait) {
    auto* strip = make<ArenaNotification>(data, kStripSize);
    strip->runAction(sequence(delay(wait), moveBy(kSlideTime, kSlide * -1), delay(kStayTime),
                              moveBy(kSlideTime, kSlide), removeSelf()));
    return addTo(scenes().getCurrentScene(), strip, position + kSlide, kStripZOrder);
}

}  // namespace

void ArenaNotification::announce(const ValueMap& entry, Vec2 position) {
    // An entry that lacks one of these keys shows nothing. Neither does a game that earned no
    // points, even if the entry names a reward.
    const bool isComplete = entry.has("arenaPoints") && entry.has("arenaPointsTarget") && entry.has(kRewardType);
    if (!isComplete || entry["arenaPointsEarned"].asInt() <= 0) return;

    // A copy, so that the entry keeps its real reward type for the second strip.
    ValueMap progress = entry;
    progress[kRewardType] = kProgress;
    slideIn(progress, position, 0);
    // Both strips are made now, but the second waits 2 * 0.33 + 2 = 2.66 seconds, which is how
    // long the first takes to come, stay and leave.
    if (entry[kRewardType].asInt() >= 0)
        slideIn(entry, position, 2 * kSlideTime + kStayTime)->setGlobalZOrder(kRewardGlobalZOrder);
}

// The other fields are read from stripData, not from the emptied parameter, so stripData must stay
// declared first in the class; likewise pointsBefore must precede pointsAfter.
ArenaNotification::ArenaNotification(ValueMap data, Size size)
    : GameWidget(arenaNotificationAssetList, size),
      stripData(std::move(data)),
      arenaRewardUnlockedType(stripData[kRewardType].asInt()),
      pointsBefore(stripData["arenaPoints"].asInt()),
      pointsAfter(pointsBefore + stripData["arenaPointsEarned"].asInt()),
      target(stripData["arenaPointsTarget"].asInt()) {}

void ArenaNotification::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    // The packs' sheet is large, and only a cash reward shows a picture of it.
    if (arenaRewardUnlockedType == ARENA_REWARD_TYPE_CASH) pictures().loadSheet(kPacksSheet);
    LoadLayout("Arena/ArenaResultNotification");
    // A touch beside the strip closes the remaining cards, not the strip, whose end is set by its
    // own action.
    listenForTouchOutside(this, [] { RemainingCards::closeIn(scenes().getCurrentScene()); });
}

Node* ArenaNotification::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    const bool isProgress = arenaRewardUnlockedType == kProgress;
    if (element.is("Label", "title"))
        return add(label(isProgress ? "Arena Progress" : "Arena Reward", kTitle)->setBold(true), element);
    return isProgress ? buildProgressPart(element) : buildRewardPart(element);
}

Node* ArenaNotification::buildProgressPart(const ZLayer::LayoutData& element) {
    if (element.is("Progress", "yellow_loading_bar_base"))
        return add(nineSlice(element.folder + "/result_notification_bar_base.png", element.size), element);
    if (element.is("Progress", "yellow_loading_bar")) return addPointsBar(element);
    if (element.is("Rect", "arena_coin")) return addPicture(element.frameName(), element);
    if (element.is("Label", "progressValue")) {
        // Stops at the target: 95 points and 10 more, of 100, read 100/100.
        const std::string text = formatted("%.0f/%.0f", std::min(pointsAfter, target), target);
        return add(label(text, kPoints.within(element.size)), element);
    }
    return nullptr;
}

Node* ArenaNotification::buildRewardPart(const ZLayer::LayoutData& element) {
    const int type = arenaRewardUnlockedType;
    const int crownId = stripData["crownId"].asInt();
    if (element.is("Rect", "coinStack5") && type == ARENA_REWARD_TYPE_COINS)
        return addPicture(element.frameName(), element);
    if (element.is("Rect", "cash_2") && type == ARENA_REWARD_TYPE_CASH) return addPicture(element.frameName(), element);
    if (element.is("Rect", "crown") && type == ARENA_REWARD_TYPE_CROWN && isCrownId(crownId))
        return addPicture(crownFrameName(crownId), element, forCrown(kCrownRise, crownId));
    // A crown this build has no picture of is shown by the crown points' coin, so the strip is never half empty.
    if (element.is("Rect", "arena_coin") && type == ARENA_REWARD_TYPE_CROWN && !isCrownId(crownId))
        return addPicture(element.frameName(), element);
    // A type past the last text gets no label, which keeps the index within the array.
    if (element.is("Label", "rewardunlocked") && type >= 0 && type < std::ssize(kRewardTexts))
        return add(label(kRewardTexts[type], kReward.within(element.size)), element);
    return nullptr;
}

Node* ArenaNotification::addPointsBar(const ZLayer::LayoutData& element) {
    // This sprite is made for its frame alone and is not added to the strip.
    const SpriteFrame frame = sprite(element.folder + "/result_notification_bar.png")->getFrame();
    auto* bar = add(make<Progress>(frame, Progress::Shape::FromLeft), element);
    bar->setContentSize(element.size);
    // Without a target there is no share to show, and the divisions below would be by zero.
    if (target < 1) return bar;
    // Cut to whole percentages: 30 points of 70 start the bar at 42, and 15 more fill it to 64.
    bar->setPercentage(std::trunc(pointsBefore * 100 / target));
    bar->runAction(sequence(delay(kFillDelay), bar->progressTo(kFillTime, std::trunc(pointsAfter * 100 / target))));
    return bar;
}

Node* ArenaNotification::addPicture(const std::string& frameName, const ZLayer::LayoutData& element, float rise) {
    Sprite* picture = add(sizedSprite(frameName, element.size), element);
    // The sideways place stays the layout's; the height is set again with the rise, which is 0
    // unless a crown's picture asks for more.
    picture->setPositionY(element.position.y + rise);
    return picture;
}

}  // namespace Tarlow
