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

/// The JPEG decoder pads a cut-off file with grey instead of failing, so look for the marker that ends one after the
/// last scan. Both searches start where their marker lies, near the ends, so the compressed data is not read twice.
bool isWholeJpeg(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8")) return false;
    const std::size_t end = bytes.rfind("\xFF\xD9");
    return end != bytes.npos && bytes.find("\xFF\xDA") < end && bytes.find("\xFF\xDA", end) == bytes.npos;
}

bool isPng(std::string_view bytes) { return bytes.starts_with("\x89PNG"); }

Surface load(std::string_view bytes) {
    // Once, before two threads can both find the decoders missing.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    // SDL shares a format among its surfaces. Held for good, none is made or freed while another thread reads it.
    [[maybe_unused]] static const SDL_PixelFormat* const formats[] = {SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32),
                                                                      SDL_AllocFormat(SDL_PIXELFORMAT_RGB24)};
    if (!isWholeJpeg(bytes) && !isPng(bytes)) return {nullptr, SDL_FreeSurface};
    return {IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface};
}

/// High byte first; 0 beyond the end.
unsigned numberAt(std::string_view bytes, std::size_t offset, std::size_t length) {
    if (offset + length > bytes.size()) return 0;
    unsigned number = 0;
    for (const unsigned char byte : bytes.substr(offset, length)) number = number << 8 | byte;
    return number;
}

Size jpegSize(std::string_view bytes) {
    // Each segment is a marker and a length; those from 0xFFC0 to 0xFFC2 describe the picture.
    for (std::size_t at = 2; at < bytes.size(); at += 2 + numberAt(bytes, at + 2, 2)) {
        const unsigned marker = numberAt(bytes, at, 2);
        if (marker >= 0xFFC0 && marker <= 0xFFC2) return {numberAt(bytes, at + 7, 2), numberAt(bytes, at + 5, 2)};
    }
    return {};
}

// Pictures are large and this touches every pixel, so it stays optimised in the test build too.
[[gnu::optimize("O2"), gnu::no_sanitize("address", "undefined")]] void premultiply(std::uint8_t* pixel,
                                                                                   std::size_t bytes) {
    for (const std::uint8_t* end = pixel + bytes; pixel != end; pixel += 4) {
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
}

/// Whether one channel holds the whole of premultiplied pixels: the grey when all are opaque, the alpha when all are
/// black. Most pictures show otherwise within their first pixels.
[[gnu::optimize("O2"), gnu::no_sanitize("address", "undefined")]] Image::Format leanestFormat(const std::uint8_t* pixel,
                                                                                              std::size_t bytes) {
    bool isGrey = true;
    bool isBlack = true;
    for (const std::uint8_t* end = pixel + bytes; pixel != end && (isGrey || isBlack); pixel += 4) {
        isGrey = isGrey && pixel[3] == 255 && pixel[0] == pixel[1] && pixel[1] == pixel[2];
        isBlack = isBlack && (pixel[0] | pixel[1] | pixel[2]) == 0;
    }
    return isGrey ? Image::Format::Luminance : isBlack ? Image::Format::Alpha : Image::Format::Rgba;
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
    // Fresh memory costs more than the decoding, so only the rare formats go through a surface of their own.
    if (loaded->format->palette || SDL_HasColorKey(loaded.get())) {
        loaded.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!loaded) return std::nullopt;
    }
    Image image = blank(loaded->w, loaded->h);
    if (SDL_ConvertPixels(image.width, image.height, loaded->format->format, loaded->pixels, loaded->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4) != 0)
        return std::nullopt;
    premultiply(image.pixels.data(), image.pixels.size());
    return image;
}

std::optional<Image> Image::decodeToDraw(std::string_view bytes) {
    std::optional<Image> image = decode(bytes);
    if (!image) return image;
    const Format format = leanestFormat(image->pixels.data(), image->pixels.size());
    if (format == Format::Rgba) return image;
    const int kept = format == Format::Luminance ? 0 : 3;
    std::vector<std::uint8_t> channel(image->pixels.size() / 4);
    for (std::size_t at = 0; at < channel.size(); ++at) channel[at] = image->pixels[at * 4 + kept];
    return Image{image->width, image->height, std::move(channel), format};
}

std::optional<Size> Image::sizeOf(std::string_view bytes) {
    Size size;
    if (isWholeJpeg(bytes)) size = jpegSize(bytes);
    if (isPng(bytes) && bytes.rfind("IEND") != bytes.npos) size = {numberAt(bytes, 16, 4), numberAt(bytes, 20, 4)};
    if (size.isEmpty() || std::max(size.width, size.height) > kLongestSide) return std::nullopt;
    return size;
}

Colour Image::at(int x, int y) const {
    const std::size_t index = static_cast<std::size_t>(y) * width + x;
    if (format == Format::Luminance) return {pixels[index], pixels[index], pixels[index], 255};
    if (format == Format::Alpha) return {0, 0, 0, pixels[index]};
    const std::uint8_t* pixel = &pixels[index * 4];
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
