#pragma once

#include "engine/ui/Button.h"
#include "framework/Vocabulary.h"

namespace ZLayer {

inline constexpr const char* kTapSound = "sounds/15_UITapSFX.mp3";

/// A button with the game's frame names and tap sound.
class ZButton : public Button {
public:
    using Callback = std::function<void(ZButton*)>;

    /// Follows the sound-effects setting.
    static inline bool sfxEnabled = true;

    /// From the frames folder/name/name_00.png, _01 (pressed) and _02 (disabled).
    static ZButton* createZButton(const std::string& folder, const std::string& name, Callback callback,
                                  bool disabledAsPressed = true);
    /// From the one frame folder/name.png.
    static ZButton* createSpriteZButton(const std::string& folder, const std::string& name, Callback callback);

    ZButton(SpriteFrame normal, SpriteFrame pressed, SpriteFrame disabled, Callback callback);

private:
    void OnButtonClicked(const Callback& callback);
};

}  // namespace ZLayer
