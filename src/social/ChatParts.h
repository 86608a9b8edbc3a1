#pragma once

#include "core/screen/Builders.h"
#include "framework/ZButton.h"
#include "skeleton/Skeleton.h"

// What the chat's window, bubbles and pickers share.
namespace Tarlow {

inline constexpr float kChatTextWidth = 375;

/// What a player said, as it stands, as wide as its text until that wraps at `kChatTextWidth`.
Label* chatText(const std::string& text);
/// The height of a box around a text, which grows in steps from `leastHeight`.
float chatBoxHeight(float leastHeight, const Label* text);

/// It has the animations "Idle" and "Animation".
Skeleton* emojiSkeleton(int index);

/// Shows a quick message in the user's language.
ZLayer::ZButton* quickMessageButton(const std::string& text, Size size, ZLayer::ZButton::Callback onClick);

}  // namespace Tarlow
