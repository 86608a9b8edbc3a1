/*
 * Switches the stage to another scene and keeps the ids of both.
 */
#include "framework/ZSceneManager.h"

#include "engine/Runtime.h"
#include "engine/scene/Stage.h"
#include "framework/InputPause.h"

namespace ZLayer {

ZSceneManager* ZSceneManager::_instance = nullptr;

ZSceneManager* ZSceneManager::getInstance() { return singleton(_instance); }

void ZSceneManager::replaceSceneWith(ZScene* scene) {
    // Going from scene 3 to scene 5 leaves 3 as the previous id.
    previousSceneId = std::exchange(currentSceneId, scene->getSceneId());
    currentScene = scene;
    stage().showScene(scene);
    pauseInputUntilNextPass();
}

}  // namespace ZLayer
