#pragma once

#include "framework/ZSceneManager.h"

/// Tells the current scene that the application leaves the screen, and that it is back.
class GameInterrupt {
public:
    static void beforeInterrupt() { notify(false); }
    static void afterInterrupt() { notify(true); }

private:
    static void notify(bool isBack) {
        if (ZLayer::ZScene* scene = ZLayer::ZSceneManager::getInstance()->getCurrentScene())
            scene->onGameInterrupt(isBack);
    }
};
