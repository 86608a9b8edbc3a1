/*
 * Turns a JSON text about a table's players into the seats that the game asks for by index.
 * setGamePlayers empties the list, parses the text and has seatFrom build one player for each
 * entry, in the order of the entries. Only the keys listed here are carried over, each converted
 * to the kind of its list. seatedPlayer then reads the same list and gives an empty player for an
 * index outside it.
 */
#include "core/GameController.h"
#include "core/data/PlayerDetailVO.h"
#include "engine/io/Json.h"

using namespace Tarlow;

namespace {

using Player = PlayerDetailVO;

// What a seat keeps of an entry, by the kind that it is converted to.
constexpr const char* kTextKeys[] = {Player::kName,     Player::kId,       Player::kUserIdOld, Player::kFacebookId,
                                     Player::kGoogleId, Player::kPlayerId, Player::kTableId};
constexpr const char* kIntKeys[] = {Player::kCoins,
                                    Player::kCash,
                                    Player::kLevel,
                                    Player::kXp,
                                    Player::kStartXp,
                                    Player::kEndXp,
                                    Player::kTotalWinningCoins,
                                    Player::kCountry,
                                    Player::kImage,
                                    Player::kInventorySelectedCard,
                                    Player::kInventorySelectedFrame,
                                    Player::kLoginType,
                                    Player::kWinStreak,
                                    Player::kBestWinStreak,
                                    Player::kCardCountersRemaining,
                                    Player::kCardCounterExpiry,
                                    Player::kLastUnlockedCrownId};
constexpr const char* kBoolKeys[] = {Player::kAutoTurn, Player::kIsLoginReward, Player::kIsGuestLoginReward};
constexpr const char* kListKeys[] = {Player::kStats, Player::kPointsTable, Player::kChatMuteUserIds,
                                     Player::kLeaderboardPlacements};
constexpr const char* kMapKeys[] = {Player::kBidsMet};

// A key that the entry lacks is not set at all, so a missing number stays missing instead of
// becoming a stored 0. A field in none of the lists above is dropped.
std::shared_ptr<Player> seatFrom(const Value& entry) {
    auto seat = std::make_shared<Player>();
    // `convert` is a pointer to one of Value's conversion methods, so a single loop serves all
    // five lists. Taking `keys` as a reference to the array keeps its length, which the range loop
    // needs.
    const auto copy = [&](const auto& keys, auto convert) {
        for (const char* key : keys) {
            if (entry.has(key)) seat->setValueFor(key, (entry[key].*convert)());
        }
    };
    copy(kTextKeys, &Value::asString);
    copy(kIntKeys, &Value::asInt);
    copy(kBoolKeys, &Value::asBool);
    copy(kListKeys, &Value::asVector);
    copy(kMapKeys, &Value::asMap);
    return seat;
}

}  // namespace

void GameController::setGamePlayers(const std::string& playersJson) {
    // Cleared before the parse: a text that is not JSON leaves no seats rather than those of an
    // earlier call.
    gamePlayers.clear();
    const std::optional<Value> message = parseJson(playersJson);
    if (!message) return;
    // A message without "players" takes the entries that the logged-in player's own values hold
    // for the unfinished game.
    const Value& entries = message->has("players") ? (*message)["players"] : playerVO->getVO()[Player::kLastGamePlayer];
    for (const Value& entry : entries.asVector()) gamePlayers.push_back(seatFrom(entry));
}

// The result is never null for a bad index: with four seats, 0 to 3 give the shared seat, while -1
// and 4 give a new player each time, and changes to that one reach no seat. std::ssize is signed,
// so the comparison with an int stays signed too.
std::shared_ptr<PlayerDetailVO> GameController::seatedPlayer(int seat) const {
    return seat >= 0 && seat < std::ssize(gamePlayers) ? gamePlayers[seat] : std::make_shared<Player>();
}
