#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/render/SpriteFrame.h"

namespace engine {

/// The loaded image files and the frames of the loaded sprite sheets.
class Pictures {
public:
    /// The whole of an image file, read once. One that cannot be shown is reported and gives an empty frame.
    SpriteFrame file(const std::string& path);
    /// The same without the report, for files that may well be absent or damaged, such as downloads.
    SpriteFrame tryFile(const std::string& path);

    /// Makes a sheet's frames known by name. A sheet that cannot be read is reported.
    bool loadSheet(const std::string& path);
    /// Forgets the names; sprites keep the frames they show.
    void unloadSheet(const std::string& path);
    bool hasFrame(const std::string& name) const { return frames_.contains(name); }
    /// An unknown name is reported and gives an empty frame.
    SpriteFrame frame(const std::string& name) const;

private:
    struct NamedFrame {
        SpriteFrame frame;
        std::string sheet;
    };

    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, NamedFrame> frames_;
    std::set<std::string> loadedSheets_;
};

Pictures& pictures();

}  // namespace engine
