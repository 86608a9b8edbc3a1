#pragma once

#include "core/screen/Screen.h"
#include "server/ServerTypes.h"

namespace Tarlow {

/// One task: its progress, its prize, and the button that claims it.
class TaskCell : public GameWidget {
public:
    TaskCell(Size size, ValueMap task);

private:
    int target() const { return data["targetCounter"].asInt(); }
    int progress() const { return std::min(data["counter"].asInt(), target()); }

    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addBar(const ZLayer::LayoutData& element);
    Node* addClaimButton(const ZLayer::LayoutData& element);
    void showClaimed();

    void HD_OnClaimClick(ZLayer::ZButton*);
    /// With the row, when it is still there.
    static void onTaskClaimRequest(TaskCell* cell, ZServer::ErrorCode code, const std::string& json);

    const ValueMap data;
    const std::string taskId;

    Label* prizeLabel = nullptr;
    Label* nameLabel = nullptr;
    Sprite* claimedBase = nullptr;
    /// The bar, the count and the button, which a claimed task does without.
    std::vector<Node*> openParts;
};

}  // namespace Tarlow
