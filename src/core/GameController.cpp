#include "core/GameController.h"

#include "core/native/Native.h"
#include "engine/Runtime.h"
#include "engine/io/PropertyList.h"
#include "framework/AppHooks.h"
#include "framework/NotYetBuilt.h"

using namespace engine;

GameController* GameController::gameObject = nullptr;

GameController* GameController::getInstance() { return singleton(gameObject); }

GameController::GameController() : langDB(readPropertyList("langDB.plist")) {}

std::string GameController::getLanguageString(const std::string& key) const {
    return langDB.has(key) ? langDB[key].at(ZLayer::app::languageId()).asString() : key;
}

void GameController::logEvent(const std::string& name, const std::string& value, const std::string& parameter) const {
    ZNative::native().logEvent(name, value, parameter);
}
