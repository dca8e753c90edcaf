#include "support/StandInGame.h"

#include "engine/Engine.h"
#include "flow/InGameUi.h"
#include "kit/SceneSetup.h"

void registerStandInGame(eng::Engine& engine, const std::string& name, int index) {
    engine.scenes().registerScene(name, index, [](eng::Scene& scene) {
        SceneSetup::camera(scene);
        SceneSetup::settings(scene);
        InGameHud hud = InGameUi::build(scene);
        eng::GameObject& game = scene.createObject("StandInController");
        hud.addCounters(game);
    });
}
