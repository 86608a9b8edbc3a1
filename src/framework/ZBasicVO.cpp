/*
 * Keeps named values in memory and copies the whole map to or from one text file, whose name
 * depends on the object's name and the build's version.
 */
#include "framework/ZBasicVO.h"

#include "engine/io/Files.h"
#include "framework/AppHooks.h"
#include "framework/ZSerialisationUtil.h"

namespace ZLayer {

std::string majorMinor(std::string_view buildCode) {
    const std::size_t firstDot = buildCode.find('.');
    // In "2.3.7" the second dot is at 3, which leaves "2.3". In "2.3" there is no second dot, and
    // the whole text stays.
    if (firstDot != buildCode.npos) buildCode = buildCode.substr(0, buildCode.find('.', firstDot + 1));
    return std::string(buildCode);
}

std::string versionSuffix(std::string_view buildCode) {
    const std::string version = majorMinor(buildCode);
    return version == "1.0" ? "" : "_" + version;
}

ZBasicVO::ZBasicVO(std::string name, ValueMap values) : valueMap(std::move(values)), voName(std::move(name)) {}

bool ZBasicVO::getBoolValueFrom(std::string_view section, std::string_view key) const {
    // The lookup adds a missing section as null. Testing `isMap` first keeps a read from turning
    // that null, or a plain value, into a map.
    Value& entries = valueMap[section];
    return entries.isMap() && entries.editMap()[key].asBool();
}

void ZBasicVO::setValueFor(std::string_view section, std::string_view key, bool value) {
    valueMap[section].editMap()[key] = value;
}

std::string ZBasicVO::getFileName() const {
    // Builds 2.3.7 and 2.3.8 share a file, while 2.4.0 has its own.
    const std::string suffix = voName == kPlayerName ? "" : versionSuffix(app::buildCode());
    return files().writableFolder() + "VOFiles/" + voName + suffix;
}

bool ZBasicVO::isDataAvailableLocally() const { return files().exists(getFileName()); }

void ZBasicVO::saveDataLocally() const {
    files().write(getFileName(), ZSerialisationUtil::getStringFromValueMap(valueMap));
}

void ZBasicVO::readDataFromLocalStorage() {
    if (const auto text = files().read(getFileName())) valueMap = ZSerialisationUtil::getValueMapFromString(*text);
}

}  // namespace ZLayer
