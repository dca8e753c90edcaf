#include "engine/automation/SceneDump.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/UIParticles.h"

namespace eng {
namespace {
// Computed in double so the number prints short: 12.34 becomes 123, then 12.3. A float result
// widened for JSON would show stray digits.
double round1(float v) { return std::round(v * 10.0) / 10.0; }

// What a script calls a clip or a picture: the last part of its resource path, so
// "Sounds/Numbers/7" is "7" and "Sprites/apple" is "apple".
std::string shortName(const std::string& resourcePath) {
    const std::size_t slash = resourcePath.rfind('/');
    return slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
}
} // namespace

nlohmann::ordered_json SceneDump::object(const GameObject& o) {
    nlohmann::ordered_json j;
    j["path"] = o.path();
    j["name"] = o.name;
    j["tag"] = o.tag;
    j["active"] = o.activeInHierarchy();
    if (auto* l = o.getComponent<Label>()) j["text"] = l->text;
    if (auto* a = o.getComponent<Animator>()) {
        j["state"] = a->currentState();
        j["stateTime"] = std::round(a->stateTime() * 1000.0) / 1000.0;
    }
    if (auto* b = o.getComponent<Button>()) j["interactable"] = b->interactable;
    if (auto* img = o.getComponent<Image>()) j["fill"] = round1(img->fillAmount() * 100) / 100.0;
    // What the object says and shows, so a script can answer what it just heard or saw.
    if (auto* source = o.getComponent<AudioSource>()) {
        nlohmann::ordered_json audio;
        audio["clip"] = source->clip ? shortName(source->clip->name()) : "";
        audio["playing"] = source->isPlaying();
        j["audio"] = std::move(audio);
    }
    if (auto* img = o.getComponent<Image>(); img && !img->sprite.empty()) j["sprite"] = shortName(img->sprite);
    else if (auto* sr = o.getComponent<SpriteRenderer>(); sr && !sr->sprite.empty()) j["sprite"] = shortName(sr->sprite);
    // Particles: the picture and the largest it is ever drawn, canvas pixels.
    auto particles = [&j](const ParticleSettings& s, float pixelsPerUnit) {
        if (s.sprite.empty()) return;
        j["sprite"] = shortName(s.sprite);
        j["particleSize"] = round1(s.startSize.max * std::max(1.0f, s.endSizeScale) * pixelsPerUnit);
    };
    if (auto* p = o.getComponent<UIParticles>()) {
        auto* rt = o.getComponent<RectTransform>();
        particles(p->settings, p->pixelsPerUnit * (rt ? rt->canvasScale() : 1.0f));
    }
    if (auto* p = o.getComponent<ParticleSystem>()) {
        const Camera* cam = o.engine().mainCamera();
        particles(p->settings, (cam ? cam->pixelsPerUnit() : 100.0f) * std::fabs(o.lossyScale().x));
    }
    Rect r = objectCanvasRect(o);
    nlohmann::ordered_json rect;
    rect["x"] = round1(r.x);
    rect["y"] = round1(r.y);
    rect["w"] = round1(r.w);
    rect["h"] = round1(r.h);
    j["rect"] = std::move(rect);
    nlohmann::ordered_json comps = nlohmann::ordered_json::array();
    for (auto& c : o.components()) comps.push_back(c->typeName());
    j["components"] = std::move(comps);
    nlohmann::ordered_json kids = nlohmann::ordered_json::array();
    for (auto& c : o.children()) kids.push_back(object(*c));
    j["children"] = std::move(kids);
    return j;
}

nlohmann::ordered_json SceneDump::dump(const Engine& engine) {
    LayoutGroup::layoutAll(engine);
    Engine& e = const_cast<Engine&>(engine);
    nlohmann::ordered_json doc;
    doc["frame"] = e.time().frameCount();
    Scene* active = e.scenes().activeScene();
    doc["activeScene"] = active ? active->name() : "";
    nlohmann::ordered_json scenes = nlohmann::ordered_json::array();
    auto add = [&](const Scene& s) {
        nlohmann::ordered_json objs = nlohmann::ordered_json::array();
        for (auto& r : s.roots()) objs.push_back(object(*r));
        nlohmann::ordered_json scene;
        scene["name"] = s.name();
        scene["index"] = s.buildIndex();
        scene["active"] = &s == active;
        scene["objects"] = std::move(objs);
        scenes.push_back(std::move(scene));
    };
    for (auto& s : e.scenes().loaded()) add(*s);
    add(e.scenes().persistentScene());
    doc["scenes"] = std::move(scenes);
    return doc;
}

} // namespace eng
