#include "engine/render/Pictures.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/render/Renderer.h"

namespace engine {

SpriteFrame Pictures::file(const std::string& path) {
    SpriteFrame picture = tryFile(path);
    if (!picture) reportBrokenResource("image " + path);
    return picture;
}

SpriteFrame Pictures::tryFile(const std::string& path) {
    if (const auto known = textures_.find(path); known != textures_.end()) return SpriteFrame::whole(known->second);
    const std::optional<Image> image = Image::decode(files().read(path).value_or(""));
    if (!image) return {};
    return SpriteFrame::whole(textures_[path] = renderer().createTexture(*image));
}

bool Pictures::loadSheet(const std::string& path) {
    if (loadedSheets_.contains(path)) return true;
    const ValueMap sheet = readPropertyList(path);
    if (sheet.empty()) return false;
    const SpriteFrame page = file(folderOf(path) + sheet["image"].asString());
    if (!page) return false;

    for (const auto& [name, box] : sheet["frames"].asMap()) {
        const Rect area{{box.at(0).asInt(), box.at(1).asInt()}, {box.at(2).asInt(), box.at(3).asInt()}};
        frames_[name] = {{page.texture, area}, path};
    }
    loadedSheets_.insert(path);
    return true;
}

void Pictures::unloadSheet(const std::string& path) {
    loadedSheets_.erase(path);
    std::erase_if(frames_, [&](const auto& entry) { return entry.second.sheet == path; });
}

SpriteFrame Pictures::frame(const std::string& name) const {
    if (const auto known = frames_.find(name); known != frames_.end()) return known->second.frame;
    reportBrokenResource("sprite frame " + name);
    return {};
}

}  // namespace engine
