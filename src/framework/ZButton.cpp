/*
 * Builds buttons from picture names and leads their clicks through one handler, which plays the
 * tap sound before it calls the owner.
 */
#include "framework/ZButton.h"

#include "engine/audio/Audio.h"
#include "engine/render/Pictures.h"

namespace ZLayer {

ZButton* ZButton::createZButton(const std::string& folder, const std::string& name, Callback callback,
                                bool disabledAsPressed) {
    const auto frame = [&](const char* state) { return pictures().frame(folder + "/" + name + "/" + name + state); };
    // By default the disabled state takes the `_01` picture, and `_02` is not even looked up, so a
    // button needs that frame only when `disabledAsPressed` is false.
    return make<ZButton>(frame("_00.png"), frame("_01.png"), frame(disabledAsPressed ? "_01.png" : "_02.png"),
                         std::move(callback));
}

ZButton* ZButton::createSpriteZButton(const std::string& folder, const std::string& name, Callback callback) {
    const SpriteFrame frame = pictures().frame(folder + "/" + name + ".png");
    auto* button = make<ZButton>(frame, frame, frame, std::move(callback));
    // The new empty title takes its size from the one it replaces, which is read before the swap.
    button->setTitle(make<Label>("", Tarlow::kGameFont, button->getTitle()->getFontSize()));
    return button;
}

ZButton::ZButton(SpriteFrame normal, SpriteFrame pressed, SpriteFrame disabled, Callback callback)
    : Button(std::move(normal), std::move(pressed), std::move(disabled)) {
    setOnClick([this, callback = std::move(callback)] { OnButtonClicked(callback); });
}

void ZButton::OnButtonClicked(const Callback& callback) {
    // This comes before the sound, so a button without a callback, such as a heading tab, stays
    // silent.
    if (!callback) return;
    if (sfxEnabled) audio().play(kTapSound);
    callback(this);
}

}  // namespace ZLayer
