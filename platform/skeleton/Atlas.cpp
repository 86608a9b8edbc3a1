/*
 * Reads an atlas entry by entry, up to the first that does not fit.
 */
#include "skeleton/Atlas.h"

#include <sstream>

#include "engine/io/Files.h"

namespace engine {

std::optional<Atlas> parseAtlas(const std::string& text) {
    std::istringstream lines(text);
    Atlas atlas;
    if (!std::getline(lines, atlas.image) || !isPlainPathComponent(atlas.image)) return std::nullopt;

    std::string name;
    // The name is the rest of the line, so it may contain spaces.
    for (int x, y, width, height; lines >> x >> y >> width >> height >> std::ws && std::getline(lines, name);) {
        atlas.areas[name] = {{x, y}, {width, height}};
    }
    return atlas;
}

}  // namespace engine
