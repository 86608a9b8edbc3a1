#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"

namespace TarlowInventory {

/// One version of an avatar, a frame, the deck or a gift, and the ways to get its files into the writable folder.
/// Its names come from the configuration: one that would lead out of its folder makes an item that is never present.
class InventoryItem {
public:
    enum class Kind { Avatar, Frame, Deck, Gift };

    /// From an entry of the configuration.
    InventoryItem(Kind kind, const engine::Value& entry);

    bool isPresent() const;
    /// Copies the files from the resources; false when those do not carry this version.
    bool installPackaged() const;
    bool isDownloadable() const;
    /// Takes a picture, or a skeleton's zip. What is damaged or incomplete leaves nothing behind.
    bool installDownloaded(std::string_view bytes) const;

    Kind kind;
    /// Its key in the version map.
    std::string slug;
    std::string version;
    std::string url;

private:
    struct File {
        /// Inside `folder`.
        std::string name;
        std::string resource;
    };

    void addSkeletonFiles(const std::string& stem, const std::string& resourceStem);
    bool hasSafeNames() const;
    bool isCompleteIn(const std::string& place) const;
    bool unpack(std::string_view archive) const;

    /// Absolute, without a slash at its end. A skeleton has its folder to itself.
    std::string folder;
    std::vector<File> neededFiles;
};

}  // namespace TarlowInventory
