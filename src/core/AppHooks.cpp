#include "framework/AppHooks.h"

#include "core/GameController.h"

namespace ZLayer::app {

void playSFX(const char* file) { game().playSFX(file); }
std::string languageString(const std::string& key) { return game().getLanguageString(key); }
int languageId() { return game().getIntegerForKey("curLangId"); }

int deviceOrientation() { return game().GetDeviceOrientation(); }
int initialDeviceOrientation() { return game().GetInitialDeviceOrientation(); }
void setOrientationListener(std::function<void(int)> listener) { game().orientationListener = std::move(listener); }

}  // namespace ZLayer::app
