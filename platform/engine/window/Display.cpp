/*
 * Lets only web and store links through to the browser.
 */
#include "engine/window/Display.h"

#include "engine/io/Links.h"

namespace engine {

bool Display::openUrl(const std::string& url) { return isWebOrStoreLink(url) && launchBrowser(url); }

}  // namespace engine
