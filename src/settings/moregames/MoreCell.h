#pragma once

#include "core/screen/Screen.h"

namespace engine {
struct HttpResponse;
}

namespace Tarlow {

/// One recommended game. Its icon comes from the cache, else from the resources, else by a download.
class MoreCell : public GameWidget {
public:
    MoreCell(Size size, ValueMap entry);

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addText(const ZLayer::LayoutData& element, const char* key, int fontSize);
    void loadIcon();
    /// Empty when the entry's id and version make no plain file name; the icon is then never kept.
    std::string cacheFile() const;

    void HD_OnFreeBtnClick(ZLayer::ZButton*);

    void imageDownloadCallback(const HttpResponse& response);

    const ValueMap entry;
    Sprite* icon = nullptr;
};

}  // namespace Tarlow
