#pragma once

#include <cstddef>

#include "framework/AssetDescriptor.h"

namespace ZLayer {

/// Works through an asset list, one entry a call: images, then sheets, then sounds.
class Preloader {
public:
    enum class Sounds { Preload, OnlyTakeTheirTurn, Ignore };

    /// The name of the timer that calls `loadNext` every frame.
    static constexpr const char* kTimer = "preload";

    Preloader(const AssetDescriptor& assets, Sounds sounds) : assets(assets), sounds(sounds) {}

    /// When the list asks for it, frees the pictures and skeletons that nothing shows, but for those the list names.
    void makeRoom() const;
    /// False when nothing was left.
    bool loadNext();
    void unloadSheets() const;

private:
    const AssetDescriptor& assets;
    Sounds sounds;
    std::size_t loadingIndex = 0;
};

}  // namespace ZLayer
