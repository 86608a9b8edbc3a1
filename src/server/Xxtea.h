#pragma once

#include <optional>
#include <string>
#include <string_view>

// XXTEA over one block of little-endian words, whose last word is the plain length. Of the key, 16 bytes count.
namespace ZServer {

std::string xxtea_encrypt(std::string_view plain, std::string_view key);
/// Nothing when the length word does not fit the block: a wrong key, damage, or no cipher text at all.
std::optional<std::string> xxtea_decrypt(std::string_view block, std::string_view key);

}  // namespace ZServer
