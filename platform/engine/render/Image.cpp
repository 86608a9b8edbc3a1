#include "engine/render/Image.h"

#include <algorithm>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kLongestSide = 8192;
constexpr int kJpegQuality = 92;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface load(std::string_view bytes) {
    // The JPEG decoder pads a cut-off file with grey instead of failing, so look for the marker that ends one.
    const bool isWholeJpeg =
        bytes.starts_with("\xFF\xD8") && bytes.find("\xFF\xD9", bytes.rfind("\xFF\xDA")) != bytes.npos;
    if (!isWholeJpeg && !bytes.starts_with("\x89PNG")) return {nullptr, SDL_FreeSurface};
    return {IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface};
}

// Pictures are large and this touches every pixel, so it stays optimised in the test build too.
[[gnu::optimize("O2"), gnu::no_sanitize("address", "undefined")]] void premultiply(std::uint8_t* pixel,
                                                                                   std::size_t bytes) {
    for (const std::uint8_t* end = pixel + bytes; pixel != end; pixel += 4) {
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
}

std::vector<std::uint8_t> withStraightAlpha(std::vector<std::uint8_t> pixels) {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        if (pixel[3] == 0 || pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = std::min(pixel[channel] * 255 / pixel[3], 255);
    }
    return pixels;
}

}  // namespace

Image Image::blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
}

std::optional<Image> Image::decode(std::string_view bytes) {
    Surface loaded = load(bytes);
    if (!loaded || loaded->w > kLongestSide || loaded->h > kLongestSide) return std::nullopt;
    // Most sheets come in the right form, and a copy of one is megabytes.
    const bool isRgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32;
    const Surface rgba{isRgba ? loaded.release() : SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                       SDL_FreeSurface};
    if (!rgba) return std::nullopt;

    const auto* first = static_cast<const std::uint8_t*>(rgba->pixels);
    Image image{rgba->w, rgba->h, {first, first + static_cast<std::size_t>(rgba->pitch) * rgba->h}};
    premultiply(image.pixels.data(), image.pixels.size());
    return image;
}

Colour Image::at(int x, int y) const {
    const std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

bool Image::save(const std::string& path) const {
    const bool isJpeg = path.ends_with(".jpg");
    std::vector<std::uint8_t> stored = isJpeg ? pixels : withStraightAlpha(pixels);
    const Surface surface{
        SDL_CreateRGBSurfaceWithFormatFrom(stored.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface};
    if (!surface) return false;
    std::string encoded(pixels.size() * 2 + 4096, '\0');
    SDL_RWops* stream = SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size()));
    const int status =
        isJpeg ? IMG_SaveJPG_RW(surface.get(), stream, 0, kJpegQuality) : IMG_SavePNG_RW(surface.get(), stream, 0);
    encoded.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    return status == 0 && files().write(path, encoded);
}

}  // namespace engine
