#pragma once

#include <algorithm>
#include <string_view>

namespace engine {

/// Whether an address from outside is safe to hand to a browser or a store.
inline bool isWebOrStoreLink(std::string_view url) {
    const bool isAllowed = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("market://");
    return isAllowed && std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' '; });
}

}  // namespace engine
