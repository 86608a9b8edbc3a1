#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// What the bid popups have in common, built from the layout "BidSelectPopup": a button for each bid, the mark over
/// the safe one, and OK inside a ring that runs down.
class BidGridPopup : public GamePopup {
public:
    using BidCallback = std::function<void(int bid)>;

protected:
    /// The names are those that analytics know the popup, and a tap on one of its bids, by.
    struct AnalyticsNames {
        const char* popup;
        const char* clickParameter;
    };

    BidGridPopup(int popupId, AnalyticsNames names, int safeBid, float bidTime, bool transparent);

    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;

    /// OK was tapped.
    virtual void HD_OnBidSelect(ZLayer::ZButton*) = 0;
    virtual void onTimeUp() = 0;

    const int safeBid;
    int selectedBid;

private:
    Node* buildBidButton(const ZLayer::LayoutData& element);
    Node* buildCountdown(const ZLayer::LayoutData& element);
    Node* buildSafeBidMark(const ZLayer::LayoutData& element);

    void ButtonClickedCallBack(ZLayer::ZButton* button, int bid);

    AnalyticsNames names;
    float bidTime;
    Vec2 safeButtonPosition;
    /// Null while the selected bid has no button.
    ZLayer::ZButton* selectedButton = nullptr;
    Node* safeBidMarker = nullptr;
    Node* safeBidLabel = nullptr;
};

}  // namespace Tarlow
