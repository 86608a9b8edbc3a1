#pragma once

#include "engine/text/Label.h"
#include "framework/Vocabulary.h"

namespace ZLayer {

class ZLabel {
public:
    /// The family that labels use in Hindi.
    static constexpr const char* kSystemFont = "Arial";

    /// The text of a language key; a text that is no key shows as it is. Hindi is bold and outlined, in the system
    /// font.
    static Label* createWithMultiLang(const std::string& key, const std::string& fontFile, int fontSize,
                                      Size dimensions = {}, HAlign horizontal = HAlign::Centre,
                                      VAlign vertical = VAlign::Centre);
};

}  // namespace ZLayer
