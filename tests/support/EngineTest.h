#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Stage.h"
#include "support/Driver.h"

namespace support {

/// A running engine with an empty scene.
class EngineTest : public testing::Test, public Driver {
protected:
    void SetUp() override { start(); }

    template <class T>
    T* addToScene(T* node, engine::Vec2 position = {}) {
        node->setPosition(position);
        engine::stage().runningScene()->addChild(node);
        return node;
    }
};

}  // namespace support
