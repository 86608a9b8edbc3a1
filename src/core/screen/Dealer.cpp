/*
 * Alternates the dealer between a looping idle animation and single performances. The completion
 * callback drives the cycle: each finished idle loop lowers a counter, at zero a random variation
 * plays, and the end of a performance leads back to idling. `idleLoopsLeft` alone tells the two
 * phases apart, so whatever starts an animation has to set it to match.
 */
#include "core/screen/Dealer.h"

#include <utility>

#include "core/screen/Builders.h"
#include "engine/Runtime.h"
#include "engine/scene/Stage.h"

namespace Tarlow {
namespace {

constexpr const char* kSkeleton = "res/spine/dealer/Dealer";
constexpr const char* kStandingVariations[] = {"Idle_2"};
constexpr const char* kSeatedVariations[] = {"Idle_Option_1", "Idle_Option_2", "Idle_Option_3"};
constexpr int kFewestIdleLoops = 10;
constexpr int kMostIdleLoops = 15;

constexpr Vec2 kSeatFromCentre{0, 261};
constexpr float kStandingHeight = 1000;

}  // namespace

Dealer* Dealer::atTable() {
    auto* dealer = make<Dealer>(Pose::Seated);
    dealer->setPosition(visibleCentre() + kSeatFromCentre);
    return dealer;
}

Dealer* Dealer::inLobby(const ZLayer::LayoutData& element) {
    // On a tall screen she grows and steps down, so that she still rises from the bottom edge.
    const float margin = extraHeight() / 2;
    auto* dealer = make<Dealer>(Pose::Standing);
    dealer->setPosition(element.position + Vec2{30, -60 - margin / 2});
    // With 200 points of extra height the margin is 100: she moves down another 50, and an element
    // 950 high gives a scale of 1000 / 900, about 1.11. The margin has to stay below
    // `kStandingHeight`.
    dealer->setScale((element.size.height + margin / 2) / (kStandingHeight - margin));
    return dealer;
}

// A plain skeleton without the completion callback, so the one animation loops without variations.
Skeleton* idleDealer(float height) {
    Skeleton* dealer = scaled(make<Skeleton>(kSkeleton), height / kStandingHeight);
    dealer->play(0, "Idle_1", true);
    return dealer;
}

Dealer::Dealer(Pose pose) : Skeleton(kSkeleton) {
    setName("dealer");
    if (pose == Pose::Standing) {
        idleAnimation = "Idle_1";
        variations = kStandingVariations;
    } else {
        idleAnimation = "Idle_Main";
        variations = kSeatedVariations;
    }
    setOnComplete([this](const Event&) { onAnimationComplete(); });
    startIdling();
}

void Dealer::perform(const std::string& animation, std::function<void()> onDone) {
    // Zero makes the next completion count as the end of a performance, not as one more idle loop.
    idleLoopsLeft = 0;
    onPerformed = std::move(onDone);
    play(0, animation);
}

void Dealer::startIdling() {
    idleLoopsLeft = rng().between(kFewestIdleLoops, kMostIdleLoops);
    play(0, idleAnimation, true);
}

void Dealer::onAnimationComplete() {
    if (idleLoopsLeft == 0) {
        // Idling starts and the stored callback is cleared before the call. `onDone` may thus call
        // `perform` itself, and neither its animation nor its callback is overwritten afterwards.
        startIdling();
        if (const auto onDone = std::exchange(onPerformed, nullptr)) onDone();
    } else if (--idleLoopsLeft == 0) {
        // A variation passes no `onDone`, so its end only restarts the idling. `between` includes
        // both ends, hence the size less one.
        perform(variations[rng().between(0, static_cast<int>(variations.size()) - 1)]);
    }
}

}  // namespace Tarlow
