#pragma once

#include <string>

namespace ZServer {

/// The form in which every payload travels: XXTEA under the traffic key of the settings, then Base64.
class ZSecurity {
public:
    static std::string encryptClientSocketString(const std::string& plain);
    /// A request's body: the wire text as the "data" of an object.
    static std::string encryptClientAPIString(const std::string& json);
    /// The text up to its first zero byte; empty for whatever does not decipher.
    static std::string decryptServerString(const std::string& wireText);
};

}  // namespace ZServer
