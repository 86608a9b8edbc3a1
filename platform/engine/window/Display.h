#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {

/// The surface that the game is shown on, and the desktop around it.
class Display {
public:
    virtual ~Display() = default;

    /// In pixels.
    virtual Size frameSize() const = 0;
    /// The pixels that no cut-out covers.
    virtual Rect safeArea() const { return {{}, frameSize()}; }
    /// The player's language as a two-letter code.
    virtual std::string language() const = 0;

    virtual std::string clipboardText() const = 0;
    virtual void setClipboardText(const std::string& text) = 0;

    /// Shows a web or store address in the player's browser; any other scheme is refused.
    bool openUrl(const std::string& url);

private:
    virtual bool launchBrowser(const std::string& url) = 0;
};

Display& display();

}  // namespace engine
