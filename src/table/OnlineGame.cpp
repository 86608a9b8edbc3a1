/*
 * Holds small stateless helpers for online play: configured times with fallbacks, messages parsed
 * into maps, seat numbers checked before use, and the wording of analytics events.
 */
#include "table/OnlineGame.h"

#include "cards/CardRules.h"
#include "core/GameController.h"
#include "core/data/ConfigVOs.h"
#include "framework/ZSerialisationUtil.h"
#include "server/ServerTypes.h"

namespace Tarlow {

// The fallback serves only a missing key; a configured zero is returned as it is.
float configuredSeconds(const char* key, float fallback) {
    const ValueMap& configuration = game().gameConfigVO->getVO();
    return configuration.has(key) ? configuration[key].asFloat() : fallback;
}

float bidSeconds() { return configuredSeconds(GameConfigVO::kBidSelectTimer, 10); }

ValueMap readMessage(const std::string& json) { return ZLayer::ZSerialisationUtil::getValueMapFromString(json); }

// The type is tested before the range, so a caller that gets a value can use it as a seat index.
std::optional<int> seatIn(const Value& number) {
    if (!number.isNumber() || !isSeat(number.asInt())) return {};
    return number.asInt();
}

std::string modeName(const std::string& prefix, int gameMode) {
    switch (gameMode) {
        case GAME_MODE_QUICK: return prefix + "quick";
        case GAME_MODE_CLASSIC: return prefix + "classic";
        case GAME_MODE_FRIENDS: return prefix + "pwf";
        default: return "";
    }
}

void logModeStatus(int gameMode, int rounds, int lobbyId, const std::string& outcome) {
    // Every mode but quick and rooms counts as classic here, a stray mode from a resume included.
    const std::string prefix = gameMode == GAME_MODE_QUICK     ? "quick_"
                               : gameMode == GAME_MODE_FRIENDS ? "pwf_"
                                                               : "classic_";
    // Only rooms have a length in their name, and five rounds make it classic. Five rounds in
    // lobby 3 with "_start" report "pwf_classic_3_start" under "pwf_mode_status".
    const char* length = gameMode != GAME_MODE_FRIENDS ? "" : rounds == 5 ? "classic_" : "quick_";
    const std::string event = prefix + "mode_status";
    game().logEvent(event, prefix + length + std::to_string(lobbyId) + outcome, event);
}

}  // namespace Tarlow
