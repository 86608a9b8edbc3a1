#pragma once

#include "friends/FriendTypes.h"
#include "friends/banners/FriendBanner.h"

namespace Tarlow {

class GameplayScene;

/// A friend's challenge, their reply to one of the player's own, or the news that they have come online.
class PWFNotification : public FriendBanner {
public:
    /// The message has the friend as "user"; a challenge also has "table", "challenge" and "flag".
    PWFNotification(const ValueMap& message, bool isChallenge);

private:
    static Kind kindFor(bool isChallenge, int flag);

    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addChallengePart(const ZLayer::LayoutData& element);
    Node* addOnlinePart(const ZLayer::LayoutData& element);
    Node* addName(const ZLayer::LayoutData& element);
    Node* addDescription(const ZLayer::LayoutData& element);
    Node* addCoins(const ZLayer::LayoutData& element);

    void HD_onChallengeBtnClick(ZLayer::ZButton*);
    void HD_onWaitBtnClick(ZLayer::ZButton*);
    void HD_onDeclineBtnClick(ZLayer::ZButton*);
    void HD_onAcceptBtnClick(ZLayer::ZButton* acceptButton);
    void showMissingCoins(int stake);
    void askToLeaveTable(GameplayScene& running);

    const Value& table() const { return message["table"]; }
    std::string challengeId() const { return message["challenge"]["_id"].asString(); }

    const ValueMap message;
    bool isChallenge;
    int flag;
};

}  // namespace Tarlow
