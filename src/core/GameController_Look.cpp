/*
 * Builds the shared look of popups, toasts and buttons from nine-slice sprites and styled labels,
 * so that screens supply only texts, places, sizes and callbacks. Panels, headers and buttons are
 * returned without a parent, and the caller has to add them to one. The toast is different: it
 * attaches itself to the current scene and takes itself away again.
 */
#include "core/GameController.h"
#include "core/screen/Builders.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "framework/ZSceneManager.h"

using namespace Tarlow;
using ZLayer::ZButton;

namespace {

// Added to the whole size, so a centred shadow reaches 33 beyond the panel at the left and right
// and 36 at the top and bottom.
constexpr Size kPanelShadowMargin{66, 72};
constexpr Colour kHeaderShadow{46, 15, 5};

constexpr const char* kToastName = "toastMsg";
constexpr Size kToastSize{765, 190};
constexpr Vec2 kToastRise{0, 400};
constexpr float kToastSlideTime = 0.33f;
constexpr float kToastStayTime = 2;
// High enough to lie over the scene's other children as long as they use lower orders.
constexpr int kToastZOrder = 9999;

}  // namespace

Sprite* GameController::createPopupBG(Vec2 position, Size size, bool withSpades) const {
    Sprite* base = nineSlice("Common/Pop_Up_Base.png", size);
    base->setPosition(position);
    // Children are placed from the panel's lower left corner, so the centre of its size is its
    // middle, wherever the panel itself stands.
    addTo(base, nineSlice("Common/Pop_Up_Base_shadow.png", size + kPanelShadowMargin), size.centre());
    if (withSpades) {
        // One spade on each side edge, 2 units inside it and halfway up.
        for (const float x : {2.f, size.width - 2}) addTo(base, sprite("Common/goldenSpade.png"), {x, size.height / 2});
    }
    return base;
}

Label* GameController::createPopupHeader(const std::string& textKey, Vec2 position, int fontSize) const {
    Label* title = label(textKey, {.size = fontSize, .colour = kGold, .shadow = {kHeaderShadow, {0, -3}}});
    title->setPosition(position);
    return title;
}

void GameController::createToastMsg(const std::string& textKey) const {
    // Played before the scene is looked up, so the sound is heard even when there is no scene to
    // show the toast.
    playSFX("sounds/11_ToastMessageSFX.mp3");
    Node* scene = ZLayer::ZSceneManager::getInstance()->getCurrentScene();
    if (!scene) return;

    Sprite* toast = nineSlice("Common/Toast_Message.png", kToastSize);
    toast->setName(kToastName);
    // The text box is 750 by 180, a little smaller than the toast, to keep the words off its
    // border.
    addTo(toast, label(textKey, {.size = 35, .box = kToastSize + Size{-15, -10}}), kToastSize.centre());
    // The moves are relative, so the second one undoes the first and brings the toast back to
    // where it started before it is removed. It lives for 0.33 + 2 + 0.33 = 2.66 seconds.
    toast->runAction(sequence(moveBy(kToastSlideTime, kToastRise), delay(kToastStayTime),
                              moveBy(kToastSlideTime, -kToastRise), removeSelf()));
    // Toasts share one name, and the old one is taken out before the new one goes in. After that
    // the lookup by name could find either of them, and two quick messages would overlap.
    scene->removeChild(scene->getChildByName(kToastName));
    // Half its height below the bottom edge, at y -95, the toast starts just out of sight. The
    // rise of 400 brings its middle to 305.
    addTo(scene, toast, {visibleCentre().x, -kToastSize.height / 2}, kToastZOrder);
}

// Common builder behind the four coloured variants, which differ only in the frame and the outline
// colour they pass. A change here reaches all of them. The callback is moved along into the button
// and not copied.
ZButton* GameController::createZButton(const ButtonStyle& style, const std::string& textKey, Vec2 position, Size size,
                                       ButtonCallback callback, int fontSize) {
    ZButton* button = ZButton::createSpriteZButton("Common", style.frameName, std::move(callback));
    button->setNineSlice();
    button->setContentSize(size);
    button->setPosition(position);
    button->setPressZoom(true);
    button->setTitle(label(textKey, {.size = fontSize, .outline = {style.outline, 3}}));
    return button;
}

// The frame and its outline colour belong together, so a new colour needs both, and a matching
// frame among the common sprites.
ZButton* GameController::createZButtonGreen(const std::string& textKey, Vec2 position, Size size,
                                            ButtonCallback callback, int fontSize) const {
    return createZButton({"btn_green", {19, 103, 19}}, textKey, position, size, std::move(callback), fontSize);
}

ZButton* GameController::createZButtonRed(const std::string& textKey, Vec2 position, Size size, ButtonCallback callback,
                                          int fontSize) const {
    return createZButton({"btn_red", {147, 27, 47}}, textKey, position, size, std::move(callback), fontSize);
}

ZButton* GameController::createZButtonYellow(const std::string& textKey, Vec2 position, Size size,
                                             ButtonCallback callback, int fontSize) const {
    return createZButton({"btn_yellow", {134, 52, 4}}, textKey, position, size, std::move(callback), fontSize);
}

ZButton* GameController::createZButtonGrey(const std::string& textKey, Vec2 position, Size size,
                                           ButtonCallback callback, int fontSize) const {
    return createZButton({"btn_grey", {69, 68, 68}}, textKey, position, size, std::move(callback), fontSize);
}
