#pragma once

#include <set>

#include "cards/common/SeatWidget.h"

namespace Tarlow {

/// A seat of the online table, with its player's level, coins and crown, and a button for gifts.
class PlayerProfileWidget : public SeatWidget {
public:
    PlayerProfileWidget(int seatPosition, int playerIndex, int mySeatIndex, Size size);

    // In the table's space; the seat's own middle until it has built itself.
    Vec2 profilePicPosition() const;
    Vec2 giftButtonPosition() const;

    using SeatWidget::SetTimerTo;
    /// With `playTick`, a ring that runs down is heard.
    void SetTimerTo(float percent, float duration, bool playTick);
    void SetTimerVisibilityTo(bool visible) override;

    // These read the seated player again.
    void UpdateCoinAndCash();
    void updateLevel();

    void setMuteChat(bool mute);
    void setPlayerProfileBtnEnable(bool enable);
    void showProfilePopup(int friendFlag, std::set<std::string>& mutedIds);
    /// Rolls avatars through an empty seat's picture, until the table replaces the seat.
    void startAvatarAnimation();

private:
    void WidgetAssetsLoaded() override;
    Node* buildSeatElement(const ZLayer::LayoutData& element) override;
    Node* buildCrown(const ZLayer::LayoutData& element);
    void flashPicture(const ZLayer::LayoutData& element);
    Vec2 inTable(const Node* part) const;
    void stopTick();

    void HD_onProfileClick() override;
    void HD_onGiftBtnClick(ZLayer::ZButton*);

    const int mySeatIndex;
    bool isChatMuted = false;
    bool isSearching = false;
    std::optional<int> timerSoundId;

    // Null until they are built.
    Label* levelLabel = nullptr;
    Label* coinsLabel = nullptr;
    Node* giftButton = nullptr;
    Node* chatMuteIcon = nullptr;
};

}  // namespace Tarlow
