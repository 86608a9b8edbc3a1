#pragma once

#include <string>

namespace support {

std::string programPath();
/// The built resources, which lie beside the program.
std::string resourceFolder();
/// The checkout that the program was built from.
std::string projectFolder();

/// A new empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// Ends in a slash.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace support
