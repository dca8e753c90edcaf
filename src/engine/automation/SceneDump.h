// The loaded scenes' object trees as one JSON document, for scripts, tests and bug reports.
#pragma once
#include <nlohmann/json.hpp>

namespace eng {

class Engine;
class GameObject;

class SceneDump {
public:
    /// {"frame", "activeScene", "scenes": [{"name", "index", "active", "objects": [...]}]};
    /// each object {"path", "name", "tag", "active", "text", "state", "stateTime", "interactable",
    /// "fill", "sprite", "particleSize", "rect", "components", "children"}: "state" and
    /// "stateTime" are an animator's state and seconds into it, "interactable" whether a
    /// button takes presses, "sprite" the picture an image, world sprite or particle effect
    /// draws, "particleSize" the largest a particle of it gets (canvas pixels).
    static nlohmann::ordered_json dump(const Engine& engine);
    static nlohmann::ordered_json object(const GameObject& object);
};

} // namespace eng
