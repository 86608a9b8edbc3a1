#pragma once

#include <functional>
#include <string>

// What the framework needs of the application above it. `GameController` supplies these, so that the framework includes
// nothing of the core.
namespace ZLayer::app {

void playSFX(const char* file);
std::string languageString(const std::string& key);
int languageId();
/// The `languageId` of Hindi; any other is English.
inline constexpr int kHindiLanguage = 1;
std::string buildCode();

std::string avatarFile(int avatarId);
std::string frameFile(int frameId);
/// Where a player's social picture is fetched. It may carry an access token: never log it.
std::string socialPictureUrl(const std::string& socialId, int width, int height);

int deviceOrientation();
int initialDeviceOrientation();
void setOrientationListener(std::function<void(int)> listener);

}  // namespace ZLayer::app
