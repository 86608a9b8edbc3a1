#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// The entry fee and the prizes of the table's lobby, beside the menu. What is not configured shows as nothing.
class OptionGameInfo : public GameWidget {
public:
    OptionGameInfo(int lobbyId, Size size);

    /// Shows it at its place, also when it was closed or is still closing.
    void showAt(Vec2 position);

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    std::string prizeText(int place) const;

    void HD_onCloseBtnClick(ZLayer::ZButton*);

    Value lobby;
};

}  // namespace Tarlow
