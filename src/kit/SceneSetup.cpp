#include "kit/SceneSetup.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/world/Camera.h"
#include "kit/DefaultSettings.h"

using namespace eng;

GameObject& SceneSetup::camera(Scene& scene, Color background, float halfHeight) {
    GameObject& cam = scene.createObject("Main Camera");
    cam.tag = "MainCamera";
    Camera& c = cam.addComponent<Camera>();
    c.backgroundColor = background;
    c.orthographicSize = halfHeight;
    return cam;
}

GameObject& SceneSetup::settings(Scene& scene) {
    GameObject& o = scene.createObject("DefaultSettings");
    DefaultSettings& d = o.addComponent<DefaultSettings>();
    AudioSystem& audio = scene.engine().audio();
    d._ButtonClickSoundEffect = audio.load("Sounds/click");
    d._AudioMixer = &audio.mixer();
    d._Music = &audio.mixer().music();
    d._Effect = &audio.mixer().effect();
    return o;
}
