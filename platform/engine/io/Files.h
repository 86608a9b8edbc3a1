#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The packaged resources and the writable folder. A relative path names a resource; an absolute one stands as it is.
class Files {
public:
    Files(const std::string& resourceFolder, const std::string& writableFolder);

    /// Absolute, and ends in a slash.
    const std::string& writableFolder() const { return writableFolder_; }
    std::string fullPath(const std::string& path) const;

    bool exists(const std::string& path) const;
    bool isFolder(const std::string& path) const;
    std::optional<std::string> read(const std::string& path) const;

    // These take absolute paths, create the folders on the way, and tell whether they worked.

    /// Replaces the file in one step, so that a kill leaves the old or the new content. Only the owner can read it.
    bool write(const std::string& path, std::string_view bytes) const;
    bool createFolder(const std::string& path) const;
    bool rename(const std::string& from, const std::string& to) const;
    /// Removes a file, or a folder with all it holds.
    bool remove(const std::string& path) const;

private:
    std::string resourceFolder_;
    std::string writableFolder_;
};

Files& files();

/// Whether a name from outside is safe as one step of a path: not empty, no separator, and not "." or "..".
bool isPlainPathComponent(std::string_view name);

/// The path up to and including its last slash.
std::string folderOf(const std::string& path);

}  // namespace engine
