/*
 * Keeps flags and numbers as text in one key-value store. The typed setters and getters all go
 * through the string pair at the end, and a fallback is turned into text and back like a stored
 * value.
 */
#include "core/GameController.h"
#include "engine/base/Strings.h"
#include "engine/io/KeyValueStore.h"

using namespace engine;

void GameController::setBoolForKey(const std::string& key, bool value) {
    setStringForKey(key, value ? "true" : "false");
}

// Only the exact text "true" counts as true; a stored "1" reads as false.
bool GameController::getBoolForKey(const std::string& key, bool fallback) const {
    return getStringForKey(key, fallback ? "true" : "false") == "true";
}

void GameController::setIntegerForKey(const std::string& key, int value) {
    setStringForKey(key, std::to_string(value));
}

int GameController::getIntegerForKey(const std::string& key, int fallback) const {
    return Value(getStringForKey(key, std::to_string(fallback))).asInt();
}

// "%lf" writes six decimals, so 0.1234567 is stored as 0.123457.
void GameController::setDoubleForKey(const std::string& key, double value) {
    setStringForKey(key, formatted("%lf", value));
}

double GameController::getDoubleForKey(const std::string& key, double fallback) const {
    return Value(getStringForKey(key, formatted("%lf", fallback))).asDouble();
}

void GameController::setStringForKey(const std::string& key, const std::string& value) {
    keyValueStore().set(key, value);
}

std::string GameController::getStringForKey(const std::string& key, const std::string& fallback) const {
    return keyValueStore().get(key, fallback);
}
