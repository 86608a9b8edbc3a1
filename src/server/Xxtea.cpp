/*
 * Encrypts and decrypts strings by packing them into 32-bit words, running the XXTEA rounds in
 * place and unpacking the result. The plain length travels as an encrypted last word, which also
 * lets decryption recognise a block that does not fit.
 */
#include "server/Xxtea.h"

#include <cstdint>
#include <vector>

namespace ZServer {
namespace {

using Word = std::uint32_t;
using Words = std::vector<Word>;

constexpr Word kDelta = 0x9E3779B9;
constexpr std::size_t kKeyWords = 4;

// Rounds up: 5 bytes take 2 words.
std::size_t wordsFor(std::size_t bytes) { return (bytes + 3) / 4; }

Words packed(std::string_view bytes) {
    Words words(wordsFor(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i)
        words[i / 4] |= Word{static_cast<std::uint8_t>(bytes[i])} << i % 4 * 8;
    return words;
}

std::string unpacked(const Words& words, std::size_t length) {
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>(words[i / 4] >> i % 4 * 8);
    return bytes;
}

// A shorter key is filled up with zeros, a longer one is cut.
Words keyWords(std::string_view key) {
    Words words = packed(key);
    words.resize(kKeyWords);
    return words;
}

// Gives the number of rounds times the step, modulo 2^32: 2 words get 32 rounds, 53 or more get 6.
Word finalSum(const Words& block) { return static_cast<Word>(6 + 52 / block.size()) * kDelta; }

/// What word `p` gains from its two neighbours in the cycle of `sum`.
Word mix(const Words& block, std::size_t p, Word sum, const Words& key) {
    const Word y = block[(p + 1) % block.size()];
    // Adding the size first keeps the unsigned index from wrapping below zero at p = 0.
    const Word z = block[(p + block.size() - 1) % block.size()];
    return ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (key[(p ^ sum >> 2) & 3] ^ z));
}

void xxtea_encrypt_words(Words& block, const Words& key) {
    for (Word sum = 0; sum != finalSum(block);) {
        sum += kDelta;
        for (std::size_t p = 0; p < block.size(); ++p) block[p] += mix(block, p, sum, key);
    }
}

void xxtea_decrypt_words(Words& block, const Words& key) {
    for (Word sum = finalSum(block); sum != 0; sum -= kDelta) {
        // Runs backwards, so that each word meets the same neighbours as when it was encrypted.
        for (std::size_t p = block.size(); p-- > 0;) block[p] -= mix(block, p, sum, key);
    }
}

}  // namespace

std::string xxtea_encrypt(std::string_view plain, std::string_view key) {
    Words block = packed(plain);
    block.push_back(static_cast<Word>(plain.size()));
    // The cipher needs two words, so empty text stays a single zero word.
    if (!plain.empty()) xxtea_encrypt_words(block, keyWords(key));
    return unpacked(block, block.size() * sizeof(Word));
}

std::optional<std::string> xxtea_decrypt(std::string_view block, std::string_view key) {
    Words words = packed(block);
    if (words.size() < 2) return std::nullopt;
    xxtea_decrypt_words(words, keyWords(key));
    // With 3 words the length must be 5 to 8, which also keeps unpacked inside the block.
    if (wordsFor(words.back()) != words.size() - 1) return std::nullopt;
    return unpacked(words, words.back());
}

}  // namespace ZServer
