#pragma once

#include <string>
#include <string_view>

namespace engine {

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string formatted(const char* pattern, ...);

inline bool contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

/// Without the white space at its ends.
std::string_view trimmed(std::string_view text);

/// Each byte that is not part of a well-formed character becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

}  // namespace engine
