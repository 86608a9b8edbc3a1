/*
 * Unpacks a zip archive from memory into a list of names and contents, by way of libzip. readZip()
 * checks each file's name and stated size before unpack() reserves memory for it, and one bad
 * entry rejects the whole archive. libzip reads the caller's bytes in place, so they must last for
 * the call.
 */
#include "engine/io/Zip.h"

#include <memory>

#include <zip.h>

#include "engine/io/Files.h"

namespace engine {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive open(std::string_view bytes) {
    // The library would take no bytes for a new, empty archive.
    zip_source_t* source = bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    // An opened archive owns its source and frees it with itself; only after a failure is it still
    // ours.
    if (!archive) zip_source_free(source);
    return {archive, zip_discard};
}

// Goes through the path step by step: "a/b" passes, "a/../b" fails at its second step, and a
// leading slash fails as an empty first step.
bool staysInside(std::string_view path) {
    for (std::size_t slash; (slash = path.find('/')) != path.npos; path.remove_prefix(slash + 1)) {
        if (!isPlainPathComponent(path.substr(0, slash))) return false;
    }
    return isPlainPathComponent(path);
}

std::optional<std::string> unpack(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file{zip_fopen_index(archive, entry.index, 0), zip_fclose};
    if (!file) return std::nullopt;
    std::string bytes(entry.size, '\0');
    // Reading past the end verifies the checksum, and catches an entry that understates its size.
    char beyond = 0;
    const bool isWhole = zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
                         zip_fread(file.get(), &beyond, 1) == 0;
    return isWhole ? std::optional(std::move(bytes)) : std::nullopt;
}

}  // namespace

std::optional<std::vector<ZipEntry>> readZip(std::string_view bytes, ZipLimits limits) {
    const Archive archive = open(bytes);
    if (!archive) return std::nullopt;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > limits.entries) return std::nullopt;

    std::vector<ZipEntry> entries;
    std::uint64_t room = limits.totalBytes;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), index, 0, &entry) != 0) return std::nullopt;
        if (std::string_view(entry.name).ends_with('/')) continue;
        if (!staysInside(entry.name) || entry.size > room) return std::nullopt;
        // After a file of 60 MiB, a limit of 64 leaves 4 for the rest. Comparing with what is left
        // needs no sum that could overflow.
        room -= entry.size;
        std::optional<std::string> content = unpack(archive.get(), entry);
        if (!content) return std::nullopt;
        entries.push_back({entry.name, std::move(*content)});
    }
    return entries;
}

}  // namespace engine
