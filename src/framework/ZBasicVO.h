#pragma once

#include <string>
#include <string_view>

#include "engine/base/Value.h"
#include "framework/Vocabulary.h"

namespace ZLayer {

/// "2.3" for 2.3.7.
std::string majorMinor(std::string_view buildCode);
/// What sets this build's stored configuration apart from other versions': "_2.3" for 2.3.7, nothing for 1.0.x.
std::string versionSuffix(std::string_view buildCode);

/// A named map of values that can be kept in a file. Nothing is saved until `saveDataLocally`.
class ZBasicVO {
public:
    /// The one object whose file all versions of the game share.
    static constexpr const char* kPlayerName = "playerdata";

    explicit ZBasicVO(std::string name, ValueMap values = {});

    const ValueMap& getVO() const { return valueMap; }

    // A missing key reads as 0, empty or false, and is null from then on: test for presence with `has`.

    int getIntValueFor(std::string_view key) const { return valueMap[key].asInt(); }
    std::string getStrValueFor(std::string_view key) const { return valueMap[key].asString(); }
    bool getBoolValueFor(std::string_view key) const { return valueMap[key].asBool(); }
    bool getBoolValueFrom(std::string_view section, std::string_view key) const;

    void setValueFor(std::string_view key, Value value) { valueMap[key] = std::move(value); }
    /// A section that is missing, or is no map, becomes one.
    void setValueFor(std::string_view section, std::string_view key, bool value);

    std::string getFileName() const;
    bool isDataAvailableLocally() const;
    void saveDataLocally() const;
    /// Replaces every value by the file's. Without a file nothing changes; a damaged one reads as empty.
    void readDataFromLocalStorage();

private:
    mutable ValueMap valueMap;
    std::string voName;
};

}  // namespace ZLayer
