/*
 * Wraps the XXTEA functions for the wire, with the same settings key in both directions.
 */
#include "server/ZSecurity.h"

#include "core/Settings.h"
#include "engine/io/Base64.h"
#include "framework/ZSerialisationUtil.h"
#include "server/Xxtea.h"

namespace ZServer {

std::string ZSecurity::encryptClientSocketString(const std::string& plain) {
    return encodeBase64(xxtea_encrypt(plain, Tarlow::settings().encrypt_key));
}

std::string ZSecurity::encryptClientAPIString(const std::string& json) {
    return ZLayer::ZSerialisationUtil::getStringFromValueMap({{"data", encryptClientSocketString(json)}});
}

std::string ZSecurity::decryptServerString(const std::string& wireText) {
    // A failure in either step becomes an empty string.
    const std::string plain =
        xxtea_decrypt(decodeBase64(wireText).value_or(""), Tarlow::settings().encrypt_key).value_or("");
    // Without a zero byte, find gives npos and the whole text stays.
    return plain.substr(0, plain.find('\0'));
}

}  // namespace ZServer
