#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The markup of what the dealer says in the tutorial. A text that begins with a tag brings its own font.
namespace Tarlow {

/// A word of a lesson that is shown as a sign or in a colour.
struct Token {
    std::string_view word;
    std::string_view fragment;
};

inline constexpr Token kHeartToken{"HEART", "<img src='res/heart.png' width='50' height='50'/>"};
inline constexpr Token kSpadeToken{"SPADE", "<img src='res/spade.png' width='50' height='50'/>"};
inline constexpr Token kSwipeToken{"Swipe", "<font color='#000000'>Swipe</font>"};
inline constexpr Token kDoubleTapToken{"double tap", "<font color='#000000'>double tap</font>"};
inline constexpr Token kAceToken{"A_GREEN", "<br/><font color='#FF0000'>A</font>"};
inline constexpr Token kTwoToken{"2_RED", " <font color='#FF0000'>2</font>"};
inline constexpr Token kHighestToken{"highest", " <font color='#000000'>highest</font>"};
inline constexpr Token kLowestToken{"lowest", " <font color='#000000'>lowest</font>"};

/// Markup in the game's font; without a colour ("#rrggbb"), in the one around it.
std::string inFont(std::string_view markup, int size, std::string_view colour = {});
bool bringsOwnFont(std::string_view text);

/// An entry of the tutorial's text table, with the first occurrence of each token replaced.
std::string lesson(const std::string& key, int size, std::initializer_list<Token> tokens = {});

}  // namespace Tarlow
