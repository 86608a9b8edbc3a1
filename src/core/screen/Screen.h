#pragma once

#include "core/GameController.h"
#include "core/data/ConfigVOs.h"
#include "core/data/PlayerDetailVO.h"
#include "core/screen/Builders.h"
#include "core/screen/Navigation.h"
#include "engine/Runtime.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "framework/Guard.h"
#include "framework/ZCustomPopup.h"
#include "framework/ZWidget.h"

namespace Tarlow {

/// A framework base with the builders that need the screen itself. A handler is a member function that takes the
/// button (`&PrizePopup::HD_onClaimBtnClick`), any callable that does, or null.
template <class Base>
class Screen : public Base {
protected:
    using Base::Base;

    /// Adds a node at an element or a point.
    template <class T>
    T* add(T* node, const ZLayer::LayoutData& element, int zOrder = 0) {
        return addTo(this, node, element, zOrder);
    }
    template <class T>
    T* add(T* node, Vec2 position, int zOrder = 0) {
        return addTo(this, node, position, zOrder);
    }

    template <class Owner>
    ZLayer::ZButton::Callback handler(void (Owner::*method)(ZLayer::ZButton*)) {
        return [owner = static_cast<Owner*>(this), method](ZLayer::ZButton* button) { (owner->*method)(button); };
    }
    ZLayer::ZButton::Callback handler(ZLayer::ZButton::Callback callback) { return callback; }

    /// A button of the one frame that the element names.
    ZLayer::ZButton* spriteButton(const ZLayer::LayoutData& element, auto onClick) {
        return ZLayer::ZButton::createSpriteZButton(element.folder, element.name, handler(onClick));
    }
    /// A button of the normal and pressed frames that the element names; not bright, it shows the second.
    ZLayer::ZButton* stateButton(const ZLayer::LayoutData& element, auto onClick) {
        return ZLayer::ZButton::createZButton(element.folder, element.name, handler(onClick));
    }

    // Without a size of its own, a coloured button takes that of the element it is added at.

    ZLayer::ZButton* greenButton(const std::string& key, auto onClick, int fontSize, Size size = {}) {
        return game().createZButtonGreen(key, {}, size, handler(onClick), fontSize);
    }
    ZLayer::ZButton* redButton(const std::string& key, auto onClick, int fontSize, Size size = {}) {
        return game().createZButtonRed(key, {}, size, handler(onClick), fontSize);
    }
    ZLayer::ZButton* yellowButton(const std::string& key, auto onClick, int fontSize, Size size = {}) {
        return game().createZButtonYellow(key, {}, size, handler(onClick), fontSize);
    }
    ZLayer::ZButton* greyButton(const std::string& key, auto onClick, int fontSize, Size size = {}) {
        return game().createZButtonGrey(key, {}, size, handler(onClick), fontSize);
    }
};

using GameScene = Screen<ZLayer::ZScene>;
using GamePopup = Screen<ZLayer::ZCustomPopup>;
using GameWidget = Screen<ZLayer::ZWidget>;

}  // namespace Tarlow
