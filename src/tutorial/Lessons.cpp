/*
 * Turns the tutorial's text entries into markup: a plain text is wrapped in the game's font, then
 * chosen words are swapped for signs or colours.
 */
#include "tutorial/Lessons.h"

#include "core/GameController.h"
#include "engine/base/Strings.h"
#include "framework/Vocabulary.h"

namespace Tarlow {

std::string inFont(std::string_view markup, int size, std::string_view colour) {
    std::string tag = formatted("<font face='%s' size='%d'", kGameFont, size);
    if (!colour.empty()) tag.append(" color='").append(colour).append("'");
    return tag.append(">").append(markup).append("</font>");
}

bool bringsOwnFont(std::string_view text) { return text.empty() || text.starts_with('<'); }

std::string lesson(const std::string& key, int size, std::initializer_list<Token> tokens) {
    std::string text = game().getFTUEString(key);
    if (!bringsOwnFont(text)) text = inFont(text, size);
    for (const auto& [word, fragment] : tokens) {
        // Each token is replaced once, so a fragment that contains its own word, as kSwipeToken's
        // does, causes no loop. A word that is not found is skipped.
        if (const std::size_t at = text.find(word); at != std::string::npos) text.replace(at, word.size(), fragment);
    }
    return text;
}

}  // namespace Tarlow
