/*
 * Notes the current scene and frame number, so that a late `abandon` can name the overlay it
 * means.
 */
#include "framework/Guard.h"

#include "engine/Runtime.h"
#include "framework/ZSceneManager.h"

namespace ZLayer {

LoaderClaim::LoaderClaim() : scene(ZSceneManager::getInstance()->getCurrentScene()), frame(frameNumber()) {}

void LoaderClaim::abandon() const {
    if (scene) scene->hideLoaderRaisedBy(frame);
}

}  // namespace ZLayer
