/*
 * Wraps OpenSSL's block coders, which write into strings sized beforehand.
 */
#include "engine/io/Base64.h"

#include <openssl/evp.h>

#include "engine/base/Strings.h"

namespace engine {
namespace {

int convert(int (*coder)(unsigned char*, const unsigned char*, int), std::string_view from, std::string& to) {
    return coder(reinterpret_cast<unsigned char*>(to.data()), reinterpret_cast<const unsigned char*>(from.data()),
                 static_cast<int>(from.size()));
}

}  // namespace

std::string encodeBase64(std::string_view bytes) {
    // Four characters for every three bytes begun: 4 bytes give 8. OpenSSL's closing zero lands on
    // the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    convert(EVP_EncodeBlock, bytes, text);
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    text = trimmed(text);
    // OpenSSL reads padding as zero bytes, wherever it stands.
    const std::string_view padding = text.substr(std::min(text.find('='), text.size()));
    // From the first '=' on, nothing but one or two of them may follow.
    if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (convert(EVP_DecodeBlock, text, bytes) != std::ssize(bytes)) return std::nullopt;
    // "TQ==" decodes to 3 bytes, 2 of them padding, which leaves 1.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

}  // namespace engine
