/*
 * Builds the archive as a file in a temporary folder and reads it back. libzip takes the bytes
 * from the entries only in zip_close, so they must stay alive until then.
 */
#include "support/Zips.h"

#include <zip.h>

#include "engine/io/Files.h"
#include "support/Folders.h"

namespace support {

std::string zipOf(const std::vector<engine::ZipEntry>& entries) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "made.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    }
    zip_close(archive);
    return engine::files().read(path).value();
}

}  // namespace support
