#include "engine/render/Pictures.h"

#include <future>

#include <malloc.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Below this a thread saves nothing.
constexpr float kLargeFromPixels = 400 * 400;
/// The pixels, some 8 MiB, up to which a frame takes the memory of pictures that it does not show yet.
constexpr float kSparePixels = 2048 * 1024;

float pixelsOf(const Texture& texture) { return texture.size().width * texture.size().height; }

}  // namespace

struct Pictures::Decoding {
    std::string path;
    std::shared_ptr<Texture> texture;
    std::future<std::optional<Image>> decoded;
    bool hasMemory = false;

    bool isReady() const { return decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    /// Whether nothing but this entry holds the texture, which then needs neither memory nor pixels.
    bool isOrphan() const { return texture.use_count() == 1; }

    void complete() {
        const std::optional<Image> image = decoded.get();
        if (image) return texture->update(0, 0, *image);
        reportBrokenResource("image " + path);
    }
};

Pictures::Pictures() = default;

Pictures::~Pictures() = default;

SpriteFrame Pictures::file(const std::string& path) {
    SpriteFrame picture = tryFile(path);
    if (!picture) reportBrokenResource("image " + path);
    return picture;
}

SpriteFrame Pictures::tryFile(const std::string& path) {
    if (const auto known = textures_.find(path); known != textures_.end()) return known->second;
    const SpriteFrame picture = load(path);
    return picture ? textures_[path] = picture : SpriteFrame{};
}

SpriteFrame Pictures::load(const std::string& path) {
    std::string bytes = files().read(path).value_or("");
    // A download may be damaged, and its caller must know that now.
    const bool isPackaged = !path.starts_with('/');
    const Size size = isPackaged ? Image::sizeOf(bytes).value_or(Size{}) : Size{};
    if (size.width * size.height < kLargeFromPixels) {
        const std::optional<Image> image = Image::decodeToDraw(bytes);
        if (!image) return {};
        if (!isPackaged && PicturePages::takes(*image)) return pages_.add(*image);
        return SpriteFrame::whole(renderer().createTexture(*image));
    }
    auto decoded = std::async(std::launch::async, [bytes = std::move(bytes)] { return Image::decodeToDraw(bytes); });
    auto texture = renderer().createTexture({static_cast<int>(size.width), static_cast<int>(size.height)});
    decodings_.push_back({path, texture, std::move(decoded)});
    return SpriteFrame::whole(texture);
}

void Pictures::completeFor(const DrawList& list) {
    std::vector<Decoding*> needed;
    for (Decoding& decoding : decodings_) {
        if (list.uses(decoding.texture.get())) needed.push_back(&decoding);
    }
    // Those still decoding take their memory while their threads finish; then what is decoded goes up, before the rest.
    for (Decoding* decoding : std::ranges::stable_partition(needed, &Decoding::isReady)) reserve(*decoding);
    for (Decoding* decoding : needed) complete(*decoding);
    std::erase_if(decodings_, [](const Decoding& decoding) { return !decoding.decoded.valid(); });

    // A frame that took little fresh memory takes it for the pictures of the coming frames, which may need much.
    for (Decoding& decoding : decodings_) {
        if (pixelsThisFrame_ >= kSparePixels) break;
        if (!decoding.hasMemory && !decoding.isOrphan()) reserve(decoding);
    }
    pixelsThisFrame_ = 0;
}

void Pictures::completeOne() {
    const auto ready = std::ranges::find_if(decodings_, &Decoding::isReady);
    if (ready == decodings_.end()) return;
    if (!ready->isOrphan()) complete(*ready);
    decodings_.erase(ready);
}

void Pictures::reserve(Decoding& decoding) {
    decoding.texture->reserve();
    decoding.hasMemory = true;
    pixelsThisFrame_ += pixelsOf(*decoding.texture);
}

void Pictures::complete(Decoding& decoding) {
    if (!std::exchange(decoding.hasMemory, true)) pixelsThisFrame_ += pixelsOf(*decoding.texture);
    // The wait is the renderer's, to do what its first draws would.
    while (!decoding.isReady() && renderer().prepareOne()) {
    }
    decoding.complete();
}

void Pictures::releaseUnused(const std::vector<std::string>& keptSheets, const std::vector<std::string>& keptFiles) {
    std::set<std::string> kept(keptFiles.begin(), keptFiles.end());
    for (const std::string& sheet : keptSheets) {
        if (const auto pages = sheetPages_.find(sheet); pages != sheetPages_.end()) {
            kept.insert(pages->second.begin(), pages->second.end());
        }
    }
    // A picture still decoding is held by its thread's entry too, which lets it go once nothing else holds it.
    std::set<const Texture*> decoding;
    for (const Decoding& pending : decodings_) decoding.insert(pending.texture.get());
    std::erase_if(textures_, [&](const auto& entry) {
        const long holders = 1 + static_cast<long>(decoding.contains(entry.second.texture.get()));
        return entry.second.texture.use_count() == holders && !kept.contains(entry.first);
    });
    malloc_trim(0);
}

bool Pictures::loadSheet(const std::string& path) {
    if (loadedSheets_.contains(path)) return true;
    const ValueMap sheet = readPropertyList(path);
    if (sheet.empty()) return false;
    // A sheet may lay its frames on several pages, each frame naming its page by number after its box: then a screen
    // that shows a small frame need not wait for a large page to decode.
    std::vector<std::string> pages;
    if (sheet["image"].isVector()) {
        for (const Value& image : sheet["image"].asVector()) pages.push_back(folderOf(path) + image.asString());
    } else {
        pages.push_back(folderOf(path) + sheet["image"].asString());
    }
    for (const std::string& page : pages) {
        if (!file(page)) return false;
    }

    for (const auto& [name, box] : sheet["frames"].asMap()) {
        const Rect area{{box.at(0).asInt(), box.at(1).asInt()}, {box.at(2).asInt(), box.at(3).asInt()}};
        const int page = box.at(4).asInt();
        if (page < 0 || page >= static_cast<int>(pages.size())) {
            reportBrokenResource(path + ": a frame on a page it does not have");
            continue;
        }
        frames_[name] = {pages[static_cast<std::size_t>(page)], area, path};
    }
    loadedSheets_.insert(path);
    sheetPages_[path] = std::move(pages);
    return true;
}

void Pictures::unloadSheet(const std::string& path) {
    loadedSheets_.erase(path);
    std::erase_if(frames_, [&](const auto& entry) { return entry.second.sheet == path; });
}

SpriteFrame Pictures::frame(const std::string& name) {
    if (const auto known = frames_.find(name); known != frames_.end()) {
        return {file(known->second.page).texture, known->second.area};
    }
    reportBrokenResource("sprite frame " + name);
    return {};
}

}  // namespace engine
