#pragma once

#include "engine/scene/Layer.h"
#include "framework/Vocabulary.h"

namespace ZLayer {

/// A colour layer that can keep touches from everything below it.
class LoaderLayer : public ColourLayer {
public:
    using ColourLayer::ColourLayer;

    void DisableTouch() { touchListener = addListener(touchBlocker()); }
    void EnableTouch() { removeListener(touchListener); }

private:
    ListenerId touchListener = 0;
};

}  // namespace ZLayer
