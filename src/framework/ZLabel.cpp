/*
 * Makes a label from a language key and picks its font and style by the language.
 */
#include "framework/ZLabel.h"

#include "framework/AppHooks.h"

namespace ZLayer {
namespace {

constexpr int kHindi = 1;

}  // namespace

Label* ZLabel::createWithMultiLang(const std::string& key, const std::string& fontFile, int fontSize, Size dimensions,
                                   HAlign horizontal, VAlign vertical) {
    const bool isHindi = app::languageId() == kHindi;
    // Hindi ignores `fontFile` but keeps `fontSize`. The language is read when the label is made,
    // so the choice is not repeated here later.
    auto* label = make<Label>(app::languageString(key), isHindi ? kSystemFont : fontFile, fontSize);
    label->setBox(dimensions)->setAlignment(horizontal, vertical);
    if (isHindi) label->setBold(true)->setOutline(kBlack, 4)->setShadow(kBlack, {0, -2});
    return label;
}

}  // namespace ZLayer
