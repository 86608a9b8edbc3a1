#include "core/GameController.h"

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

void GameController::logEvent(const std::string&, const std::string&, const std::string&) const {
    notYetBuilt("Native");
}
