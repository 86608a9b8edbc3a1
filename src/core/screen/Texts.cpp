#include "core/screen/Texts.h"

#include "core/GameController.h"

namespace Tarlow {

std::string filledText(const std::string& key, std::initializer_list<std::string> values) {
    std::string text = game().getLanguageString(key);
    std::size_t searched = 0;
    for (const std::string& value : values) {
        const std::size_t mark = text.find('%', searched);
        const std::size_t markEnd = text.find_first_of("sdu", mark);
        if (markEnd == std::string::npos) break;
        text.replace(mark, markEnd + 1 - mark, value);
        searched = mark + value.size();
    }
    return text;
}

}  // namespace Tarlow
