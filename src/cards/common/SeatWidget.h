#pragma once

#include "core/screen/Screen.h"

namespace engine {
class Progress;
}

namespace ZLayer {
class ZProfilePic;
}

namespace Tarlow {

/// What the seats of all tables have in common, built from the layout "PlayerInfoWidget": the picture, the name, the
/// tricks against the bid, and the rings and glow of the seat whose turn it is.
class SeatWidget : public GameWidget {
public:
    int GetCurrentHandWinsCount() const { return handWins; }
    int GetPlayerBid() const { return playerBid; }
    /// Counted from the user's seat: 0 lower left, 1 lower right, 2 upper right, 3 upper left.
    int getSeatPosition() const { return seatPosition; }

    /// The numbers change at once, the counter after `delay` seconds.
    void UpdateHandWins(int wins, int bid, float delay);
    /// A ring that stands higher runs down to `percent`; any other jumps there.
    void SetTimerTo(float percent, float duration);
    virtual void SetTimerVisibilityTo(bool visible);

protected:
    /// `playerIndex` is the player's place among the hub's seated players.
    SeatWidget(int seatPosition, int playerIndex, Size size);

    void WidgetAssetsLoaded() override;
    /// Builds an element that is already mirrored. An override takes its own elements and passes the rest on.
    virtual Node* buildSeatElement(const ZLayer::LayoutData& element);
    /// The layout is drawn for the right of the table, and mirrored on the left.
    bool isMirrored() const { return seatPosition == 0 || seatPosition == 3; }
    virtual float mirroredX(const ZLayer::LayoutData& element) const;
    virtual std::string counterText() const;
    virtual void HD_onProfileClick() {}

    std::shared_ptr<PlayerDetailVO> player() const { return game().seatedPlayer(playerIndex); }

    const int seatPosition;
    const int playerIndex;

    // Null until they are built.
    ZLayer::ZProfilePic* profilePic = nullptr;
    Label* bidWinLabel = nullptr;
    Progress* timerYellow = nullptr;
    Progress* timerGreen = nullptr;

private:
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) final;
    Node* buildRing(const ZLayer::LayoutData& element);
    Node* buildGlow(const ZLayer::LayoutData& element);
    void showGreenRing(bool visible);

    int playerBid = 0;
    int handWins = 0;
    float greenRingScale = 1;
    Node* glowSprite = nullptr;
    Node* glowParticle = nullptr;
};

/// A seated player's name, cut to what a plate or a column holds.
std::string seatedName(int playerIndex);
/// A seated player's picture in its frame.
ZLayer::ZProfilePic* seatedPicture(int playerIndex, Size size, std::function<void()> onClick = nullptr);

}  // namespace Tarlow
