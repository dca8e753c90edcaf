/*
 * Fills a scene with the main menu's camera, its GameManager and a canvas holding a gradient
 * background, a sun, the title and the subtitle. It adds no buttons or listeners; what the menu
 * does beyond these visuals is left to the GameManager component.
 */
#include "menus/MainMenuScene.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/Camera.h"
#include "flow/GameManager.h"

using namespace eng;

void MainMenuScene::build(Scene& scene) {
    GameObject& cam = scene.createObject("Main Camera");
    cam.tag = "MainCamera";
    cam.addComponent<Camera>();
    scene.createObject("GameManager").addComponent<GameManager>();

    GameObject& canvas = UiFactory::canvas(scene, "Canvas");
    Image& bg = UiFactory::fill(canvas, "Background").addComponent<Image>();
    bg.color = Color::hex(0x8FD6FF);
    bg.gradient = true;
    bg.colorBottom = Color::hex(0xFFF3C4);
    // Places are fractions of the canvas with y growing downwards, so 0.82 and 0.1 put the sun
    // near the top right, while sizes are in pixels.
    UiFactory::picture(canvas, "Sun", "Sprites/sun", 0.82f, 0.1f, 220, 220);
    Label& title = UiFactory::label(canvas, "Title", "Numzo", 180, Color::hex(0xFF7A3D), 0.5f, 0.3f, 1000, 260);
    title.shadowOffset = 10;
    UiFactory::label(canvas, "Subtitle", "Sayılarla oyna, öğren!", 72, Color::hex(0x2F5D8A), 0.5f, 0.42f, 1000, 120);
}
