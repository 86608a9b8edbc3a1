/*
 * Limits the numbers in service messages and checks player profiles. A profile without an id, a
 * name or one of its amounts is refused as a whole, while a negative amount is corrected.
 */
#include "server/Plausibility.h"

#include <algorithm>
#include <cmath>

#include "core/data/PlayerDetailVO.h"
#include "engine/io/Json.h"

namespace ZServer {
namespace {

// Two of these make 2,000,000,000, still below the int limit of 2,147,483,647.
constexpr int kLargestNumber = 1'000'000'000;

/// Whether anything had to change.
bool bound(Value& value) {
    bool hasChanged = false;
    if (value.isMap()) {
        // `|=` calls `bound` for each entry even after a change was found; a short-circuiting `||`
        // could leave later entries unbounded.
        for (auto& [key, entry] : value.editMap()) hasChanged |= bound(entry);
    } else if (value.isVector()) {
        for (Value& entry : value.editVector()) hasChanged |= bound(entry);
    } else if (value.isNumber() && std::abs(value.asDouble()) > kLargestNumber) {
        value = std::clamp(value.asInt(), -kLargestNumber, kLargestNumber);
        hasChanged = true;
    }
    return hasChanged;
}

}  // namespace

std::string withBoundedNumbers(const std::string& json) {
    std::optional<Value> message = parseJson(json);
    // The text is written anew only if a number changed; otherwise the original string is returned
    // untouched.
    return message && bound(*message) ? toJson(*message) : json;
}

std::optional<ValueMap> plausibleProfile(const Value& data) {
    using Player = Tarlow::PlayerDetailVO;
    if (!data[Player::kId].isString() || !data[Player::kName].isString()) return {};
    ValueMap profile = data.asMap();
    for (const char* amount : {Player::kCoins, Player::kCash, Player::kXp, Player::kLevel}) {
        if (!profile[amount].isNumber()) return {};
        // Not refused: a debt that the service insists on would lock the player out.
        profile[amount] = std::max(profile[amount].asInt(), 0);
    }
    return profile;
}

}  // namespace ZServer
