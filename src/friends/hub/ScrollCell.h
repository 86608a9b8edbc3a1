/*
 * Declares the row used on all the hub's tabs. The tab given at construction decides which
 * elements are built and which list is fetched again after an action.
 */
#pragma once

#include "friends/hub/PlayerCell.h"
#include "friends/hub/TabType.h"

namespace Tarlow {

/// A row of one of the hub's lists, with what can be done on that tab.
class ScrollCell : public PlayerCell {
public:
    // `selected` is the tick to start with, so a rebuilt row can show a choice made earlier.
    ScrollCell(TabType tab, Size size, ValueMap row, bool selected);

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* buildFriendElement(const ZLayer::LayoutData& element);
    Node* buildRequestElement(const ZLayer::LayoutData& element);
    Node* addSentBadge(const ZLayer::LayoutData& element);
    Node* addTickBox(const ZLayer::LayoutData& element);
    Node* addRequestText(const ZLayer::LayoutData& element);
    void showWhileChallenged(Node* node, bool shown);

    void selectedEvent(bool selected);
    void HD_OnDeleteClick(ZLayer::ZButton*);
    void HD_OnAddAsFriendClick(ZLayer::ZButton*);
    void HD_OnAcceptFriendClick(ZLayer::ZButton*);
    void HD_OnRejectFriendClick(ZLayer::ZButton*);

    // The id is the only mark of a challenge; a friend request has it empty.
    bool isChallenge() const { return !challengeId.empty(); }

    TabType tabType;
    std::string challengeId;
    // Only the starting state: later ticks live in the check box and in the hub's selection.
    bool startsSelected;
};

}  // namespace Tarlow
