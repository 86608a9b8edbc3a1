#pragma once

#include <string>
#include <vector>

namespace ZLayer {

/// What a scene, popup or widget class loads before it builds itself. Each class has one, for the life of the process.
struct AssetDescriptor {
    std::vector<std::string> imageList;
    std::vector<std::string> plistList;
    std::vector<std::string> audioList1;
    std::vector<std::string> audioList2;
    /// For a scene that is long and outweighs the menus, such as a table: when it enters, the pictures and skeletons
    /// that only the scene before it showed go, and their memory goes back to the system.
    bool releasesUnused = false;
};

}  // namespace ZLayer
