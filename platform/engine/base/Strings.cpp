/*
 * Formats, trims and converts text. Decoding walks a view from its front, one character per step,
 * and replaces what is malformed rather than failing.
 */
#include "engine/base/Strings.h"

#include <bit>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

// Indexed by byte length. A smaller character was spelled with more bytes than it needs, as C0 80
// for zero, and is refused.
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

/// Reads the first character and returns its length in bytes, or 0 when it is malformed.
std::size_t decodeFirst(std::string_view text, char32_t& character) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading one bits give the length: 0xE2 starts with three, and the mask 0x7F >> 3 keeps
    // its low four bits, 2.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    character = lead & (0x7F >> length);
    if (length == 0) return 1;
    if (length == 1 || length > 4 || length > text.size()) return 0;
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return 0;
        character = character << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < kSmallestOfLength[length] || character > 0x10FFFF || isSurrogate ? 0 : length;
}

}  // namespace

std::string formatted(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    // The first pass only measures. It uses up the argument list, which is therefore started again
    // for the second.
    std::string text(std::vsnprintf(nullptr, 0, pattern, arguments), '\0');
    va_end(arguments);
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    // In all-white text the search finds nothing, and min turns that into the full size, leaving
    // an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        char32_t character = 0;
        const std::size_t length = decodeFirst(text, character);
        characters += length ? character : U'\uFFFD';
        text.remove_prefix(length ? length : 1);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        // U+20AC has two following bytes: the lead is 0xE0 | 2, then come 0x82 and 0xAC.
        int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text += static_cast<char>(kLeadMarks[following] | character >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
    return text;
}

}  // namespace engine
