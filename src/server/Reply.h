#pragma once

#include "framework/ZSerialisationUtil.h"

namespace Tarlow {

/// What a reply of the service carries beside its status; null if it carries nothing or cannot be read.
inline engine::Value dataOf(const std::string& reply) {
    return ZLayer::ZSerialisationUtil::getValueMapFromString(reply)["data"];
}

}  // namespace Tarlow
