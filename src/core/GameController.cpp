/*
 * Builds the hub and answers its smaller questions: texts, the word filter, time, chance and
 * analytics. The constructor reads the two text tables, builds the configuration's sections and
 * starts the basic socket listener. Both kinds of text go through lookUp and differ only in their
 * table.
 */
#include "core/GameController.h"

#include "core/data/ConfigVOs.h"
#include "core/data/PlayerDetailVO.h"
#include "core/native/Native.h"
#include "engine/Runtime.h"
#include "engine/base/Strings.h"
#include "engine/io/PropertyList.h"
#include "framework/AppHooks.h"
#include "framework/ZButton.h"

using namespace Tarlow;

namespace {

// The entry of a key holds one text per language, picked by the language id. If the key or that
// language is missing, the key itself is returned.
std::string lookUp(const ValueMap& table, const std::string& key) {
    const Value& text = table[key].at(ZLayer::app::languageId());
    return text.isNull() ? key : text.asString();
}

}  // namespace

GameController* GameController::gameObject = nullptr;

GameController* GameController::getInstance() { return singleton(gameObject); }

GameController::GameController()
    : playerVO(std::make_unique<PlayerDetailVO>()),
      globalConfigVO(std::make_unique<GlobalConfigVO>()),
      langDB(readPropertyList("langDB.plist")),
      ftueDB(readPropertyList("ftueDB.plist")) {
    // The buttons have a sound switch of their own, which has to agree with the hub's from the
    // start.
    ZLayer::ZButton::sfxEnabled = sfxEnabled;
    buildSectionVOs();
    setBasicSocketListener();
}

// Defined here because the header only forward-declares the classes held by unique_ptr, and
// deleting them needs the full types.
GameController::~GameController() = default;

std::string GameController::getLanguageString(const std::string& key) const { return lookUp(langDB, key); }

std::string GameController::getFTUEString(const std::string& key) const { return lookUp(ftueDB, key); }

// Gives the first match in the order of the list, not of the text: with the words "b" and "a", the
// text "ab" gives "b". An empty result means that nothing was found, which isAbusiveWord relies
// on.
std::string GameController::getAbusiveWord(const std::string& text) const {
    for (const Value& entry : abusiveWords) {
        // An empty word would be found in every text.
        if (std::string word = entry.asString(); !word.empty() && contains(text, word)) return word;
    }
    return "";
}

std::string GameController::getBuildVersionForConfig() const { return ZLayer::versionSuffix(ZLayer::app::buildCode()); }

double GameController::currentTimeMillis() { return static_cast<double>(wallClock().nowMillis()); }

// Equal ends are a valid range: 3 and 3 give 3, while 4 and 3 give -1.
int GameController::getRandom(int low, int high) { return high < low ? -1 : rng().between(low, high); }

void GameController::logEvent(const std::string& name, const std::string& value, const std::string& parameter) const {
    native().logEvent(name, value, parameter);
}
