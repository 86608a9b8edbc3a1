#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

// What the host shows above the game. It is light and flat on purpose, so that nobody takes it for the game's own.
namespace desktop {

struct Choice {
    std::string text;
    /// Runs after the sheet has closed; may be empty.
    std::function<void()> action;
    /// With a picture (a frame of "Host/") it is a row of a list, otherwise a button.
    std::string picture;
    std::string detail;
};

struct SheetContent {
    std::string picture;
    std::string title;
    std::string message;
    /// The first button stands out.
    std::vector<Choice> choices;
    /// The last button, and what the back key does.
    Choice dismissal;
};

/// A sheet that keeps all input from the game until one choice, and only one, has been made.
void showSheet(const SheetContent& content);
/// A sheet with a bar that fills; when it is full the sheet closes and `onEnd` runs.
void showTimedSheet(const SheetContent& content, float seconds, std::function<void()> onEnd);

/// Earlier toasts move up to make room.
void showToast(const std::string& text);
/// A stand-in for a banner ad, which takes no input.
engine::Node* showBannerStandIn(const engine::Rect& area);

}  // namespace desktop
