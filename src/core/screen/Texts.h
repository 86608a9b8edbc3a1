#pragma once

#include <initializer_list>
#include <string>

namespace Tarlow {

/// The text of a language key, with its marks ("%s", "%d", "%lu") replaced by the values in order. A value is never
/// searched for marks, so a player's name is safe in it.
std::string filledText(const std::string& key, std::initializer_list<std::string> values);

/// Each word of the text through the language table, as for a date such as "7 Jan 2026".
std::string wordByWord(const std::string& text);

}  // namespace Tarlow
