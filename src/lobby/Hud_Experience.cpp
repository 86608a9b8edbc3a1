// The experience bar running up after a game, and the new level's celebration.
#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Progress.h"
#include "lobby/Hud.h"

namespace Tarlow {
namespace {

// A run's time comes from its target alone, not from the distance: one that ends at 35 percent
// lasts half a second wherever it starts.
constexpr float kPercentPerSecond = 70;
/// 25 steps, one a frame.
constexpr float kXpCountTime = 25 / 60.f;
constexpr float kStarBeat = 0.2f;
constexpr float kBlastTime = 2;
constexpr const char* kSparksName = "xpSparks";

// Gives whole percents, capped at 100: 250 of 400 gives 62. The 64-bit `xp` keeps the product from
// overflowing, and an `endXp` of zero gives 0 instead of a division by zero.
float percentOf(std::int64_t xp, int endXp) { return endXp == 0 ? 0 : std::min<std::int64_t>(xp * 100 / endXp, 100); }

Action starBeat(float scale, float period) { return eased(ease::elasticOut(period), scaleTo(kStarBeat, scale)); }

}  // namespace

// With a claim of 50 points at 180 of 200, the label counts from 180 to 200 and the bar is sent to
// 100 percent, which takes about 1.4 seconds; only then does the celebration start.
void Hud::updateProgressbar(int xpGained, bool levelClaim, int endXp, int xp) {
    if (!levelClaim) {
        endXp = playerNumber(PlayerDetailVO::kEndXp);
        xp = playerNumber(PlayerDetailVO::kXp);
    }
    countXp(xp, levelClaim ? endXp : xp + xpGained, endXp);
    const float seconds = runXpBar(percentOf(xp, endXp), percentOf(std::int64_t{xp} + xpGained, endXp));
    if (levelClaim) runAfter(seconds, [this] { celebrateLevelUp(); });
}

void Hud::countXp(int from, int to, int endXp) {
    if (!xpLabel) return;
    xpLabel->setVisible(true);
    xpLabel->stopAllActions();
    xpLabel->runAction(tween(kXpCountTime, from, to, [this, endXp](double xp) {
        xpLabel->setText(formatted("%d/%d", static_cast<int>(xp), endXp));
    }));
}

// `fromPercent` places only the sparks. The bar is told just where to end, so `celebrateLevelUp`
// empties it first. The time is returned even without a bar, because the celebration waits for it.
float Hud::runXpBar(float fromPercent, float toPercent) {
    const float seconds = toPercent / kPercentPerSecond;
    if (!xpBar) return seconds;
    xpBar->stopAllActions();
    xpBar->runAction(xpBar->progressTo(seconds, toPercent));

    // Sparks ride on the bar's tip. Those of a run that a change of screen cut short are still here.
    profileLayer->removeChild(profileLayer->getChildByName(kSparksName));
    // Counted from the middle of the bar's width: on a bar 400 wide, 25 percent is at -100.
    const auto tipAt = [this](float percent) {
        return Vec2{xpBar->getContentSize().width * (percent / 100 - 0.5f), 0};
    };
    auto* window = addTo(profileLayer, make<ClipNode>(sprite("Common/progressBar.png")), xpBar->getPosition());
    window->setName(kSparksName);
    window->runAction(sequence(delay(seconds), removeSelf()));
    addTo(window, make<Particles>("res/spine/XP_Bar2.plist"), tipAt(fromPercent))
        ->runAction(moveTo(seconds, tipAt(toPercent)));
    updateZorderForZprofile(static_cast<int>(profileLayer->getGlobalZOrder()), window);
    return seconds;
}

void Hud::celebrateLevelUp() {
    const int endXp = playerNumber(PlayerDetailVO::kEndXp);
    const int xp = playerNumber(PlayerDetailVO::kXp);
    countXp(0, xp, endXp);
    if (!profilePic) return;

    xpBar->setPercentage(0);
    runXpBar(0, percentOf(xp, endXp));
    star->runAction(sequence(starBeat(0.85f, 1), starBeat(1.3f, 1), starBeat(1, 0.5f)));
    // The number changes as the star's first beat, the shrinking one, ends.
    runAfter(kStarBeat, [this] { levelLabel->setText(std::to_string(playerNumber(PlayerDetailVO::kLevel))); });
    auto* blast =
        addTo(profileLayer, scaled(make<Particles>("res/spine/LevelUp_Blast.plist"), 0.5f), levelLabel->getPosition());
    // The blast is a new node, so it is given the order that the profile has now, lifted or not.
    blast->setGlobalZOrder(profileLayer->getGlobalZOrder());
    blast->runAction(sequence(delay(kBlastTime), removeSelf()));
}

}  // namespace Tarlow
