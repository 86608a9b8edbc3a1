#pragma once

#include "framework/LoaderLayer.h"

namespace Tarlow {

/// The busy overlay: dims the screen, shuffles cards and swallows touches while it is visible. It starts hidden.
class TarlowLoaderLayer : public ZLayer::LoaderLayer {
public:
    TarlowLoaderLayer();

    void setVisible(bool visible) override;
};

}  // namespace Tarlow
