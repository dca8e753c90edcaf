#include "games/tiny/TinyGameLayout.h"

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "flow/InGameUi.h"
#include "games/tiny/TinyGameController.h"
#include "kit/Buttons.h"
#include "kit/Palette.h"
#include "kit/SceneSetup.h"

void TinyGameLayout::build(eng::Scene& scene) {
    SceneSetup::camera(scene);
    SceneSetup::settings(scene);
    InGameHud hud = InGameUi::build(scene);
    eng::GameObject& canvas = eng::UiFactory::canvas(scene, "GameCanvas", {.sortingOrder = InGameUi::kCanvasOrder - 5});

    eng::GameObject& ctrl = scene.createObject("TinyGameController");
    TinyGameController& game = ctrl.addComponent<TinyGameController>();
    hud.addCounters(ctrl);
    game.GameOverobj = hud.gameOverObj;
    game.WinButton = &Buttons::button(canvas, "WinButton", "Kazan",
                                       {.anchor = {0.5f, 0.5f}, .size = {600, 240}}, {.color = Palette::Green});
    game.WinButton->addListener([&game] { game.Win(); });
}
