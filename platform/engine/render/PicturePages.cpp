#include "engine/render/PicturePages.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int kLargestSide = 256;

/// How many places a page has across and down. Pictures up to this side are shown many at a time, and a page of
/// sixteen keeps those shown together on one page; larger ones are shown a few at a time, four to a page.
constexpr float kManyUpTo = 200;
int placesAcross(Size picture) { return std::max(picture.width, picture.height) <= kManyUpTo ? 4 : 2; }

/// The picture with a copy of its edge around it, so that a neighbour never bleeds into what is sampled at its edge.
Image bordered(const Image& image) {
    Image framed = Image::blank(image.width + 2, image.height + 2);
    for (int y = 0; y < framed.height; ++y) {
        const int fromY = std::clamp(y - 1, 0, image.height - 1);
        for (int x = 0; x < framed.width; ++x) {
            const int fromX = std::clamp(x - 1, 0, image.width - 1);
            const std::size_t from = (static_cast<std::size_t>(fromY) * static_cast<std::size_t>(image.width)) +
                                     static_cast<std::size_t>(fromX);
            const std::size_t to =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(framed.width)) + static_cast<std::size_t>(x);
            std::copy_n(&image.pixels[4 * from], 4, &framed.pixels[4 * to]);
        }
    }
    return framed;
}

}  // namespace

bool PicturePages::takes(const Image& image) {
    return image.format == Image::Format::Rgba && image.width > 0 && image.height > 0 && image.width <= kLargestSide &&
           image.height <= kLargestSide;
}

SpriteFrame PicturePages::add(const Image& image) {
    std::erase_if(pages_, [](const Page& page) { return page.texture.expired(); });
    const Size size = image.size();
    const auto isFree = [](const std::weak_ptr<Texture>& held) { return held.expired(); };
    auto page = std::ranges::find_if(
        pages_, [&](const Page& page) { return page.place == size && std::ranges::any_of(page.held, isFree); });

    const Size pitch{size.width + 2, size.height + 2};
    std::shared_ptr<Texture> texture = page == pages_.end() ? nullptr : page->texture.lock();
    if (!texture) {
        const int across = placesAcross(size);
        texture =
            renderer().createTexture({static_cast<int>(pitch.width) * across, static_cast<int>(pitch.height) * across});
        pages_.push_back(
            {size, texture, std::vector<std::weak_ptr<Texture>>(static_cast<std::size_t>(across * across))});
        page = pages_.end() - 1;
    }

    const auto place = std::ranges::find_if(page->held, isFree);
    const int index = static_cast<int>(place - page->held.begin());
    const int across = placesAcross(size);
    const int row = index / across;
    const Vec2 corner{pitch.width * static_cast<float>(index % across), pitch.height * static_cast<float>(row)};
    texture->update(static_cast<int>(corner.x), static_cast<int>(corner.y), bordered(image));

    // Every frame of the place shares one count, apart from the page's other places; each holds the whole page.
    const auto lease = std::make_shared<std::shared_ptr<Texture>>(std::move(texture));
    std::shared_ptr<Texture> held(lease, lease->get());
    *place = held;
    return {std::move(held), {corner + Vec2{1, 1}, size}};
}

}  // namespace engine
