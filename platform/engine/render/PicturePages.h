#pragma once

#include <memory>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {

struct Image;

/// Small pictures of one size laid side by side on shared pages, so that a screen showing several of them, such as a
/// table's avatars, draws them in one batch. A place is free again once no frame of it is held.
class PicturePages {
public:
    /// Whether a picture is small enough to share a page, and in full colour as pages are.
    static bool takes(const Image& image);
    /// Lays the picture on a page with a free place of its size, or on a new one.
    SpriteFrame add(const Image& image);

private:
    struct Page {
        Size place;
        /// The places hold it; the page goes with the last.
        std::weak_ptr<Texture> texture;
        /// What each place handed out; expired when free.
        std::vector<std::weak_ptr<Texture>> held;
    };

    std::vector<Page> pages_;
};

}  // namespace engine
