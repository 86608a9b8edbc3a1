/*
 * Finds the test folders from the running program's own place, and makes temporary ones.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <filesystem>

namespace support {

namespace fs = std::filesystem;

std::string programPath() { return fs::read_symlink("/proc/self/exe"); }

std::string resourceFolder() { return fs::path(programPath()).parent_path() / "resources/"; }

std::string projectFolder() { return (fs::path(programPath()).parent_path() / "../../").lexically_normal(); }

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "tarlow-test-XXXXXX") {
    // The X's are overwritten in place and must end the name, so the slash follows later.
    if (!mkdtemp(path_.data())) std::abort();
    path_ += '/';
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    // With an error code, removal does not throw from the destructor.
    fs::remove_all(path_, error);
}

}  // namespace support
