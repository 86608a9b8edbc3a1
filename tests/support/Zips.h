#pragma once

#include "engine/io/Zip.h"

namespace support {

/// The bytes of an archive with these entries, whatever their names.
std::string zipOf(const std::vector<engine::ZipEntry>& entries);

}  // namespace support
