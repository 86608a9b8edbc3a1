#pragma once

#include <initializer_list>
#include <string>

namespace Tarlow {

/// The text of a language key, with its marks ("%s", "%d", "%lu") replaced by the values in order. A value is never
/// searched for marks, so a player's name is safe in it.
std::string filledText(const std::string& key, std::initializer_list<std::string> values);

}  // namespace Tarlow
