#pragma once

#include "framework/ZScene.h"

namespace ZLayer {

/// Puts scenes on the screen and remembers where the player came from.
class ZSceneManager {
public:
    static ZSceneManager* getInstance();

    /// The scene is current at once, and is on the screen after this frame.
    void replaceSceneWith(ZScene* scene);
    ZScene* getCurrentScene() const { return currentScene; }

    /// 0 until there is such a scene.
    int currentSceneId = 0;
    int previousSceneId = 0;

private:
    static ZSceneManager* _instance;

    /// The stage owns it.
    WeakPtr<ZScene> currentScene;
};

}  // namespace ZLayer
