/*
 * Percent-encodes text for URLs byte by byte, and holds the one optional observer that
 * announceSending() calls.
 */
#include "engine/io/Network.h"

#include <cctype>

#include "engine/base/Strings.h"

namespace engine {
namespace {

std::function<void()> sendingObserver;

}  // namespace

std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // In some locales isalnum() accepts bytes above 0x7F, so these are ruled out first: "é" in
        // UTF-8 becomes %C3%A9.
        const bool isPlain = (byte < 0x80 && std::isalnum(byte)) || contains("-._~", {&character, 1});
        encoded += isPlain ? std::string{character} : formatted("%%%02X", byte);
    }
    return encoded;
}

std::optional<std::string> urlPathStep(std::string_view text) {
    if (text == "." || text == "..") return std::nullopt;
    return percentEncoded(text);
}

void announceSending() {
    if (sendingObserver) sendingObserver();
}

void setSendingObserver(std::function<void()> observer) { sendingObserver = std::move(observer); }

}  // namespace engine
