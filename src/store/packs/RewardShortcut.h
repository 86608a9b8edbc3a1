#pragma once

#include "core/screen/Builders.h"

namespace engine {
class Skeleton;
}

namespace Tarlow {

/// The store's picture of the lucky wheel or of the free coins, with the countdown to the next reward under it.
class RewardShortcut : public Node {
public:
    /// What sets the two apart.
    struct Kind;

    static RewardShortcut* freeCoins();
    static RewardShortcut* luckySpin();

    RewardShortcut(const Kind& kind, bool isUsedUp);

    /// Builds the element if it is one of this shortcut's.
    Node* addPart(const ZLayer::LayoutData& element);
    /// Takes the countdown up again from the player's value, which the lobby has moved on.
    void updateTheTimer();

private:
    Node* addIcon(const ZLayer::LayoutData& element);
    Node* addCountdown(const ZLayer::LayoutData& element);
    int secondsLeft() const;
    void tick();

    const Kind& kind;
    bool isUsedUp;
    Skeleton* icon = nullptr;
    Node* timerLayer;
    Label* timerLabel = nullptr;
};

}  // namespace Tarlow
