/*
 * Turns numbers into short display text and trims, edits and checks strings. The functions work on
 * their arguments alone and share only the constants and small helpers at the top, so they can be
 * called in any order. Lengths are counted in bytes, not characters.
 */
#include <regex>

#include "core/GameController.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

struct AmountScale {
    std::int64_t from;
    std::int64_t unit;
    char suffix;
};

// Ordered from the largest down, because the first scale that fits is used. Thousands start at
// 10'000, so 9'999 is still written in full.
constexpr AmountScale kAmountScales[] = {
    {1'000'000'000, 1'000'000'000, 'B'}, {1'000'000, 1'000'000, 'M'}, {10'000, 1'000, 'K'}};

/// The matcher recurses once a character, so a pasted novel would exhaust the stack. No name or address is this long.
constexpr std::size_t kLongestCheckedText = 254;

bool matches(const std::string& text, const char* pattern) {
    return text.size() <= kLongestCheckedText && std::regex_match(text, std::regex(pattern));
}

// In UTF-8 each byte after the first of a character has the bits 10 at the top.
bool continuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// Hours are not wrapped into days: 90'000 seconds give 25:00:00.
std::string GameController::getDisplayTime(int seconds, bool withUnits) {
    return formatted(withUnits ? "%.2dh:%.2dm:%.2ds" : "%.2d:%.2d:%.2d", seconds / kHour, seconds / kMinute % 60,
                     seconds % 60);
}

// Seconds below a full minute are dropped: 90'061 seconds give 01:01:01, one day, one hour and one
// minute.
std::string GameController::getWeeklyDisplayTime(int seconds, bool withUnits) {
    return formatted(withUnits ? "%.2dd:%.2dh:%.2dm" : "%.2d:%.2d:%.2d", seconds / kDay, seconds / kHour % 24,
                     seconds / kMinute % 60);
}

std::string GameController::getDigitInNumberFormat(std::int64_t amount) {
    for (const auto& [from, unit, suffix] : kAmountScales) {
        if (amount < from) continue;
        // Cut off, not rounded: 1'234'567 leaves 234'567, which gives 23 and the text 1.23M. For
        // 12'005 the result is 0, so the decimals are omitted and 12K remains. Negative amounts
        // match no scale and are printed whole.
        const int hundredths = static_cast<int>(amount % unit * 100 / unit);
        return std::to_string(amount / unit) + (hundredths == 0 ? "" : formatted(".%02d", hundredths)) + suffix;
    }
    return std::to_string(amount);
}

std::string GameController::getTrimString(const std::string& text) {
    constexpr const char* kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string GameController::getTrimmedString(const std::string& text, bool withEllipsis, int maxBytes) {
    if (std::ssize(text) <= maxBytes) return text;
    // The cut moves back while the first dropped byte continues a character, so no character is
    // split. A two-byte letter after "a" with a limit of 2 leaves just "a". The ellipsis comes on
    // top of maxBytes.
    int length = std::max(maxBytes, 0);
    while (length > 0 && continuesCharacter(text[length])) --length;
    return text.substr(0, length) + (withEllipsis ? "..." : "");
}

void GameController::getReplaceString(std::string& text, const std::string& from, const std::string& to) {
    // An empty text is found at every position, so the loop would never end.
    if (from.empty()) return;
    // The search resumes behind the inserted text, so replacing "a" with "aa" ends as well.
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Double quotes are the only characters removed.
std::string GameController::getStringWithoutSpecialCharacters(std::string text) {
    std::erase(text, '"');
    return text;
}

bool GameController::isEmailValid(const std::string& text) {
    return matches(text, R"((\w+)(\.|_)?(\w*)@(\w+)(\.(\w+))+)");
}

bool GameController::isNameValid(const std::string& text) {
    return matches(text, R"([_a-zA-Z][_a-zA-Z0-9][_a-zA-Z0-9_"-@]*)");
}
