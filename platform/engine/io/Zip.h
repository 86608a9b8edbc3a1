#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ZipEntry {
    /// A relative path that stays inside the folder it is unpacked into.
    std::string name;
    std::string bytes;
};

/// What an archive may unpack to; it comes from outside and is held in memory.
struct ZipLimits {
    int entries = 1000;
    std::uint64_t totalBytes = 64 << 20;
};

/// The files of a zip archive in their order, without its folder entries. Nothing at all when the archive is cut off
/// or damaged, passes a limit, or has a name that would lead out of its folder.
std::optional<std::vector<ZipEntry>> readZip(std::string_view archive, ZipLimits limits = {});

}  // namespace engine
