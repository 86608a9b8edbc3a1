/*
 * Makes the pieces that the arena's screens share: a bar that fills, crown pictures with their
 * looping effects, and analytics events. The effects come from one skeleton and differ in
 * animation and scale. Nothing is kept between calls, and the nodes are returned without a parent,
 * for the caller to add.
 */
#include "competition/ArenaParts.h"

#include <algorithm>

#include "core/GameController.h"
#include "core/screen/Pictures.h"
#include "engine/actions/Actions.h"
#include "engine/base/Strings.h"
#include "engine/scene/Progress.h"
#include "skeleton/Skeleton.h"

namespace Tarlow {
namespace {

Node* crownEffect(const std::string& animation, float scale) {
    return scaled(looping(make<Skeleton>(kCrownSkeleton), animation), scale);
}

}  // namespace

float shareOfBar(int points, int maxPoints) {
    // 150 points of 100 give 1, and negative points give 0.
    return maxPoints > 0 ? std::clamp(static_cast<float>(points) / maxPoints, 0.f, 1.f) : 0;
}

Node* pointsBar(const std::string& frameName, Size size, int points, int maxPoints) {
    auto* bar = make<Progress>(sprite(frameName)->getFrame(), Progress::Shape::FromLeft);
    bar->setContentSize(size);
    // Widened first, as points * 100 overflows an int above some 21 million. The division drops
    // the rest: 2 of 3 gives 66.
    const std::int64_t percentage = maxPoints > 0 ? std::int64_t{points} * 100 / maxPoints : 0;
    bar->runAction(sequence(delay(kBarDelay), bar->progressTo(kBarFillTime, static_cast<float>(percentage))));
    return bar;
}

Node* crownPicture(int crownId, Size size) {
    return isCrownId(crownId) ? sizedSprite(crownFrameName(crownId), size) : make<Node>();
}

Node* glintsOfCrown(int crownId, float scale) {
    return isCrownId(crownId) ? crownEffect(crownGlints(crownId), scale) : make<Node>();
}

Node* crownRays(float scale) { return crownEffect(kCrownRays, scale); }

Node* crownSparkles(float scale) { return crownEffect(kCrownSparkles, scale); }

void logArenaEvent(const std::string& value) { game().logEvent("arena_event", value, "arena_event"); }

std::string intermediaryReward(int type, int crownId) {
    // Types count from 0 but are reported from 1: type 0 at crown 2 gives
    // "intermediary_reward_1_crown_2".
    return formatted("intermediary_reward_%d_crown_%d", type + 1, crownId);
}

void logArenaEarning(bool isCoins) {
    game().logEvent("earn_virtual_currency", isCoins ? "arena_coins" : "arena_cash", "earn");
}

}  // namespace Tarlow
