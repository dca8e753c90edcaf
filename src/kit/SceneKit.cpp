#include "kit/SceneKit.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/Camera.h"
#include "kit/ButtonSoundController.h"
#include "kit/DefaultSettings.h"

using namespace eng;

GameObject& SceneKit::camera(Scene& scene, Color background, float halfHeight) {
    GameObject& cam = scene.createObject("Main Camera");
    cam.tag = "MainCamera";
    Camera& c = cam.addComponent<Camera>();
    c.backgroundColor = background;
    c.orthographicSize = halfHeight;
    return cam;
}

GameObject& SceneKit::settings(Scene& scene) {
    GameObject& o = scene.createObject("DefaultSettings");
    DefaultSettings& d = o.addComponent<DefaultSettings>();
    AudioSystem& audio = scene.engine().audio();
    d._ButtonClickSoundEffect = audio.load("Sounds/click");
    d._AudioMixer = &audio.mixer();
    d._Music = &audio.mixer().music();
    d._Effect = &audio.mixer().effect();
    return o;
}

void SceneKit::addClick(GameObject& button) {
    button.addComponent<AudioSource>().playOnAwake = false;
    button.addComponent<ButtonSoundController>();
}

Button& SceneKit::button(GameObject& parent, const std::string& name, const std::string& text, float ax, float ay,
                         float w, float h, Color color, float dx, float dy, float fontSize) {
    Button& b = UiFactory::button(parent, name, text, ax, ay, w, h, color, dx, dy, fontSize);
    addClick(b.gameObject());
    return b;
}

Button& SceneKit::iconButton(GameObject& parent, const std::string& name, const std::string& sprite, float ax, float ay,
                             float size, Color color, float dx, float dy) {
    Button& b = UiFactory::button(parent, name, "", ax, ay, size, size, color, dx, dy);
    b.gameObject().getComponent<Image>()->cornerRadius = size * 0.5f;
    UiFactory::picture(b.gameObject(), name + "Icon", sprite, 0.5f, 0.5f, size * 0.62f, size * 0.62f).raycastTarget = false;
    addClick(b.gameObject());
    return b;
}

Label& SceneKit::badge(GameObject& parent, const std::string& labelName, const std::string& icon, float ax, float ay,
                       float dx, float dy, Color ring) {
    Image& box = UiFactory::box(parent, labelName + "Badge", ax, ay, 270, 124, Color{255, 255, 255, 240}, 62, dx, dy);
    box.outlineWidth = 6;
    box.outlineColor = ring;
    box.shadowOffset = 6;
    box.raycastTarget = false;
    UiFactory::picture(box.gameObject(), labelName + "Icon", icon, 0, 0.5f, 96, 96, 62, 0).raycastTarget = false;
    Label& text = UiFactory::label(box.gameObject(), labelName, "0", 64, Ink, 0.5f, 0.5f, 150, 100, 48, 0);
    text.bestFit = true;
    return text;
}

GameObject& SceneKit::modal(GameObject& canvas, const std::string& name, float w, float h) {
    GameObject& layer = UiFactory::fill(canvas, name);
    // The dim layer takes the taps meant for what lies under it.
    layer.addComponent<Image>().color = Color{20, 30, 60, 150};
    Image& card = UiFactory::box(layer, name + "Card", 0.5f, 0.5f, w, h, Cream, 60);
    card.outlineWidth = 10;
    card.outlineColor = Orange;
    card.shadowOffset = 16;
    return card.gameObject();
}

GameObject& SceneKit::background(GameObject& canvas, Color top, Color bottom) {
    GameObject& bg = UiFactory::fill(canvas, "Background");
    Image& img = bg.addComponent<Image>();
    img.color = top;
    img.gradient = true;
    img.colorBottom = bottom;
    return bg;
}
