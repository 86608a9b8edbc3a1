#pragma once

#include <set>

#include "core/screen/Screen.h"

namespace Tarlow {

/// The card of a player at the online table. Another player can be asked for friendship, and muted.
class PlayerProfilePopup : public GamePopup {
public:
    /// How the user stands with the player, as the service tells it.
    enum FriendFlag { kStranger = 0, kAsked = 1, kFriend = 2, kAskedBy = 3 };

    /// The seat -1 stands for the user's own profile. The set is the table's, which outlives its popups.
    PlayerProfilePopup(int playerIndex, int mySeatIndex, int friendFlag, std::set<std::string>& mutedPlayerIds);

private:
    using LayoutData = ZLayer::LayoutData;

    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(LayoutData element) override;
    Node* buildPicture(const LayoutData& element);
    Node* buildLabel(const LayoutData& element);
    Node* buildSocialPart(const LayoutData& element);
    Node* addProgressBar(const LayoutData& element);
    Node* addFriendButton(const LayoutData& element);
    void showMuteState();
    void setMuted(bool mute);

    void HD_onCloseBtnClick(ZLayer::ZButton*);
    void HD_onFriendRequestClick(ZLayer::ZButton*);
    void HD_onChatBtnClick(ZLayer::ZButton*);
    void HD_onGiftBtnClick(ZLayer::ZButton*);

    int number(const char* key) const { return player.getIntValueFor(key); }
    std::string id() const { return player.getStrValueFor(PlayerDetailVO::kId); }

    const int playerIndex;
    const bool isOwnProfile;
    const int friendFlag;
    /// A copy, since the hub replaces its players.
    const PlayerDetailVO player;
    std::set<std::string>& mutedPlayerIds;

    // Null on the user's own card.
    ZLayer::ZButton* chatMuteButton = nullptr;
    Label* chatMessageLabel = nullptr;
};

}  // namespace Tarlow
