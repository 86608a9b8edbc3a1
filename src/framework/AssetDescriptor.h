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
    /// that only the scene before it showed go, and their memory goes back to the system. The pages of the sheets it
    /// lists stay, so that it need not read again what it shows.
    bool releasesUnused = false;
    /// Sheets that it shows and that stay loaded from the scenes before it, which it need not load.
    std::vector<std::string> sharedSheets;
};

}  // namespace ZLayer
