/*
 * Answers what the framework asks of the application, so that the framework need not know the
 * game's classes. The functions keep no state: they pass each question on to the game controller,
 * the native host, the settings or the social login.
 */
#include "framework/AppHooks.h"

#include "core/GameController.h"
#include "core/Settings.h"
#include "core/native/Native.h"
#include "engine/base/Strings.h"
#include "engine/io/Network.h"
#include "server/FacebookManager.h"

namespace ZLayer::app {

void playSFX(const char* file) { game().playSFX(file); }
std::string languageString(const std::string& key) { return game().getLanguageString(key); }
// Gives 0 while no language is stored. GameController uses the id as an index into each key's
// texts.
int languageId() { return game().getIntegerForKey("curLangId"); }
std::string buildCode() { return ZNative::native().getBuildCode(); }

// The id becomes a slug: 7 asks for the file of "avatar_7".
std::string avatarFile(int avatarId) { return game().getAvatarFilePath("avatar_" + std::to_string(avatarId)); }
std::string frameFile(int frameId) { return game().getFrameFilePath("frame_" + std::to_string(frameId)); }

// For the id "42" and a size of 100 by 100 the path is /42/picture?width=100&height=100.
std::string socialPictureUrl(const std::string& socialId, int width, int height) {
    const std::string url = "https://" + Tarlow::settings().pictureHost + "/" + socialId +
                            formatted("/picture?width=%d&height=%d", width, height);
    const auto& facebook = *ZServer::FacebookManager::getInstance();
    // The token is percent-encoded because it may hold characters that have a meaning in a query.
    // Without a login the address goes out without one.
    return facebook.isLoggedIn() ? url + "&access_token=" + percentEncoded(facebook.accessToken) : url;
}

int deviceOrientation() { return game().GetDeviceOrientation(); }
int initialDeviceOrientation() { return game().GetInitialDeviceOrientation(); }
// There is room for one listener, so a new one replaces the last.
void setOrientationListener(std::function<void(int)> listener) { game().orientationListener = std::move(listener); }

}  // namespace ZLayer::app
