/*
 * Reads and changes files, reporting failure by return value. Relative paths are looked up in the
 * resource folder, while writing, creating and removing demand absolute ones.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The empty last part adds the closing slash that fullPath relies on: "/data/../res" becomes
// "/res/".
std::string asFolder(const std::string& path) {
    std::error_code error;
    return (fs::absolute(path, error) / "").lexically_normal().string();
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        // A write may take just part of the bytes or be interrupted by a signal; both go round
        // again with what is left.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

Files::Files(const std::string& resourceFolder, const std::string& writableFolder)
    : resourceFolder_(asFolder(resourceFolder)), writableFolder_(asFolder(writableFolder)) {
    createFolder(writableFolder_);
}

std::string Files::fullPath(const std::string& path) const {
    return path.starts_with('/') ? path : resourceFolder_ + path;
}

bool Files::exists(const std::string& path) const {
    std::error_code error;
    return fs::is_regular_file(fullPath(path), error);
}

bool Files::isFolder(const std::string& path) const {
    std::error_code error;
    return fs::is_directory(fullPath(path), error);
}

std::optional<std::string> Files::read(const std::string& path) const {
    std::error_code error;
    const auto size = fs::file_size(fullPath(path), error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank since it was measured gives nothing rather than a partial text. An empty
    // file gives an empty string.
    if (!std::ifstream(fullPath(path), std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool Files::write(const std::string& path, std::string_view bytes) const {
    // A relative path fails here, because createFolder refuses its folder.
    if (!createFolder(folderOf(path))) return false;
    const std::string draft = path + ".draft";
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (file < 0) return false;
    const bool written = writeAll(file, bytes);
    // Closing comes first, so it happens even after a failed write, and its own error counts. The
    // rename then replaces the old file in one step; until then that file is untouched.
    if (::close(file) == 0 && written && rename(draft, path)) return true;
    ::unlink(draft.c_str());
    return false;
}

bool Files::createFolder(const std::string& path) const {
    if (!path.starts_with('/')) return false;
    fs::path reached;
    // Results are ignored because existing levels fail too; the check below decides.
    for (const fs::path& step : fs::path(path)) ::mkdir((reached /= step).c_str(), S_IRWXU);
    return isFolder(path);
}

bool Files::rename(const std::string& from, const std::string& to) const {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool Files::remove(const std::string& path) const {
    if (!path.starts_with('/')) return false;
    std::error_code error;
    // Takes folders with their content. A path that does not exist is no error.
    fs::remove_all(path, error);
    return !error;
}

bool isPlainPathComponent(std::string_view name) {
    // Bytes are unsigned here, so those of UTF-8 characters are not mistaken for control
    // characters.
    const auto isUnsafe = [](unsigned char byte) { return byte == '/' || byte == '\\' || byte < ' '; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isUnsafe);
}

// Keeps the slash: "/a/b.txt" gives "/a/". Without one, npos + 1 wraps to 0 and the result is
// empty.
std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

}  // namespace engine
