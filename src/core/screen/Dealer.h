#pragma once

#include <span>

#include "framework/ZLayouter.h"
#include "skeleton/Skeleton.h"

namespace Tarlow {

/// The dealer. She repeats her idle animation 10 to 15 times, plays a variation once, and starts over.
class Dealer : public Skeleton {
public:
    enum class Pose { Standing, Seated };

    /// Seated behind the card table, already at her place.
    static Dealer* atTable();
    /// Standing in a lobby, already placed and scaled for the element.
    static Dealer* inLobby(const ZLayer::LayoutData& element);

    explicit Dealer(Pose pose);

    /// Plays one animation in place of the idle cycle, which then starts afresh. A later one replaces it, and its
    /// `onDone` too.
    void perform(const std::string& animation, std::function<void()> onDone = nullptr);

private:
    void startIdling();
    void onAnimationComplete();

    const char* idleAnimation;
    std::span<const char* const> variations;
    /// 0 while she performs.
    int idleLoopsLeft = 0;
    std::function<void()> onPerformed;
};

/// The dealer as a popup's ornament: she stands `height` tall, and only breathes.
Skeleton* idleDealer(float height);

}  // namespace Tarlow
