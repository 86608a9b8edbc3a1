/*
 * Builds texts from the language table, by filling the marks of one entry or by looking up a text
 * word by word.
 */
#include "core/screen/Texts.h"

#include <algorithm>

#include "core/GameController.h"

namespace Tarlow {

std::string filledText(const std::string& key, std::initializer_list<std::string> values) {
    std::string text = game().getLanguageString(key);
    std::size_t searched = 0;
    for (const std::string& value : values) {
        const std::size_t mark = text.find('%', searched);
        // Without a '%', `mark` is npos and this search fails too, so one test ends both cases. In
        // "%lu" the 'l' is passed over and the 'u' ends the mark.
        const std::size_t markEnd = text.find_first_of("sdu", mark);
        if (markEnd == std::string::npos) break;
        text.replace(mark, markEnd + 1 - mark, value);
        searched = mark + value.size();
    }
    return text;
}

std::string wordByWord(const std::string& text) {
    std::string translated;
    // `<=` gives a trailing space its empty last word. The last word sets `start` to size + 1,
    // which ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (start > 0) translated += ' ';
        translated += game().getLanguageString(text.substr(start, end - start));
        start = end + 1;
    }
    return translated;
}

}  // namespace Tarlow
