#include "engine/window/Display.h"

#include <algorithm>

namespace engine {

bool Display::openUrl(const std::string& url) {
    const bool isAllowed = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("market://");
    const bool isClean = std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' '; });
    return isAllowed && isClean && launchBrowser(url);
}

}  // namespace engine
