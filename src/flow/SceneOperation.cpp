/*
 * Both switches load by scene name; a reload asks for nothing while no scene is active.
 */
#include "flow/SceneOperation.h"

#include "engine/Engine.h"

void SceneOperation::GoScene(eng::Engine& engine, EnumSceneManager sceneManager) {
    engine.scenes().loadScene(toString(sceneManager));
}

void SceneOperation::RealoadScene(eng::Engine& engine) {
    if (eng::Scene* active = engine.scenes().activeScene()) engine.scenes().loadScene(active->name());
}
