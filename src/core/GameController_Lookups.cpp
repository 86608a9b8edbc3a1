/*
 * Answers questions about countries, lobbies, packs, gifts, decks and emojis from the loaded
 * configuration, and builds the paths of downloaded pictures and animations. The section objects
 * and the player must be loaded before the lookups that read them. Unknown ids lead to a fallback
 * or to a null value, depending on the lookup. Names and versions used in paths are checked first,
 * and the version in a path comes from inventoryDataVersionMap.
 */
#include "core/GameController.h"
#include "core/data/ConfigVOs.h"
#include "core/data/PlayerDetailVO.h"
#include "engine/io/Files.h"

using namespace Tarlow;

namespace {

// The position is the emoji's index, so an entry must not be moved or inserted in the middle.
constexpr const char* kEmojiNames[] = {"Happy Positive", "Laughing", "Rose",  "Punch",   "Teasing",
                                       "Laughter",       "Sleepy",   "Time",  "Worried", "Proud",
                                       "Happy Evil",     "Praying",  "Crying"};
// Position 4 is "Teasing".
constexpr int kFallbackEmoji = 4;
constexpr const char* kFallbackGift = "Bomb";
constexpr const char* kDeckSlug = "Card";

// An index without an entry gives the first country. The reference points into the configuration
// and must not outlive it.
const Value& country(const GlobalConfigVO& config, int index) {
    const Value& countries = config.section("country_list")["CountryDetails"];
    return countries.at(index).isNull() ? countries.at(0) : countries.at(index);
}

/// Names from the configuration become parts of paths, and must not lead out of their folder.
std::string plainOr(const std::string& name, const char* fallback) {
    return isPlainPathComponent(name) ? name : fallback;
}

// The version ends up in a path as well, so it passes the same check as a name, with "1" as its
// fallback.
std::string versionOf(const GameController::VersionMap& versions, const std::string& slug) {
    const auto entry = versions.find(slug);
    return plainOr(entry == versions.end() ? "" : entry->second, "1");
}

// With the folder "Avatar/", the slug avatar_0 and version 3, the path ends in
// Avatar/avatar_0_3.png.
std::string picturePath(const char* folder, const std::string& slug, const GameController::VersionMap& versions) {
    return files().writableFolder() + folder + slug + "_" + versionOf(versions, slug) + ".png";
}

}  // namespace

std::string GameController::getCountryCode(int index) const {
    return country(*globalConfigVO, index)["code"].asString();
}

std::string GameController::getCountryName(int index) const {
    return country(*globalConfigVO, index)["name"].asString();
}

// The search runs to the end, so the last of several lobbies with the same id wins. Without a
// match the result is null. The caller gets its own copy.
Value GameController::getLobby(int lobbyId) const {
    Value match;
    for (const Value& lobby : globalConfigVO->section("lobbies_config")["lobbies"].asVector()) {
        if (lobby["lobbyId"].asInt() == lobbyId) match = lobby;
    }
    return match;
}

int GameController::getReqCoinsForLobby(int lobbyId) const { return getLobby(lobbyId)["bet_coins"].asInt(); }

// Takes a place in the list, counted from 0, and not the lobbyId that getLobby looks for.
Value GameController::getPackIdsForLobbyId(int position) const {
    return globalConfigVO->section("lobbies_config")["lobbies"].at(position)["packIds"];
}

// Goes through the coin, cash and small packs in that order. If a product is listed twice, the
// later entry counts; if it is listed nowhere, the result is null.
Value GameController::getIapDetailsForProductId(const std::string& productId) const {
    Value match;
    for (const char* list : {IAPPackVO::kCoinsPack, IAPPackVO::kCashPack, IAPPackVO::kSmallPack}) {
        for (const Value& pack : iapPackVO->getVO()[list].asVector()) {
            if (pack[IAPPackVO::kProductId].asString() == productId) match = pack;
        }
    }
    return match;
}

// Here the first match decides. Its name is checked because getGiftSpinePath puts it into a path.
std::string GameController::getGiftName(int giftId) const {
    for (const Value& gift : globalConfigVO->section("gift_config")["list"].asVector()) {
        if (gift["gID"].asInt() == giftId) return plainOr(gift["gName"].asString(), kFallbackGift);
    }
    return kFallbackGift;
}

// Decks are numbered from 1 and the names from 0, so deck 1 reads names[0]. Numbers outside the
// list get the general name.
std::string GameController::getCardName(int deckId) const {
    const ValueVector& names = globalConfigVO->section("inventory_config")["cards"]["names"].asVector();
    return deckId >= 1 && deckId <= std::ssize(names) ? names[deckId - 1].asString() : kDeckSlug;
}

std::string GameController::getEmojiName(int index) {
    return kEmojiNames[index >= 0 && index < std::ssize(kEmojiNames) ? index : kFallbackEmoji];
}

bool GameController::isMaintenaceOn() const {
    return gameConfigVO->getBoolValueFrom(GameConfigVO::kUpdate, GameConfigVO::kIsMaintenance);
}

std::string GameController::getAvatarFilePath(const std::string& slug) const {
    // The slug is replaced before the version is looked up, so a fallback picture gets its own
    // version and not that of the rejected slug.
    return picturePath("Avatar/", plainOr(slug, "avatar_0"), inventoryDataVersionMap);
}

std::string GameController::getFrameFilePath(const std::string& slug) const {
    return picturePath("Frames/", plainOr(slug, "frame_1"), inventoryDataVersionMap);
}

std::string GameController::getCardSpinePath() const {
    const std::string version = versionOf(inventoryDataVersionMap, kDeckSlug);
    // This one version is read from the game's own resources; others are expected in the writable
    // folder, where the animation sits one folder deeper.
    if (version == kPackagedDeckVersion) return "res/spine/CardShuffle_" + version + "/";
    return files().writableFolder() + "CardShuffle_" + version + "/CardShuffle/";
}

std::string GameController::getGiftSpinePath(int giftId) const {
    const std::string name = getGiftName(giftId);
    // The folder carries the id, but the version is stored under the name. Gift 3 without an entry
    // becomes Bomb, and with version 2 its path ends in Gifts/3_2/Bomb.
    return files().writableFolder() + "Gifts/" + std::to_string(giftId) + "_" +
           versionOf(inventoryDataVersionMap, name) + "/" + name;
}

// Shorthand for code outside the controller. Each call goes through game() again, so it follows a
// playerVO that has been replaced.
int playerNumber(std::string_view key) { return game().playerVO->getIntValueFor(key); }

bool playerFlag(std::string_view key) { return game().playerVO->getBoolValueFor(key); }

std::string playerText(std::string_view key) { return game().playerVO->getStrValueFor(key); }
