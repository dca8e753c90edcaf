// The loaded scenes' object trees as one JSON document, for scripts, tests and bug reports.
#pragma once
#include <nlohmann/json.hpp>

namespace eng {

class Engine;
class GameObject;

class SceneDump {
public:
    /// {"frame", "activeScene", "scenes": [{"name", "index", "active", "objects": [...]}]};
    /// each object {"path", "name", "tag", "active", "text", "fill", "rect", "components", "children"},
    /// plus {"state", "stateTime"} with an animator (its state and seconds into it),
    /// {"interactable"} with a button (whether it takes presses), {"audio": {"clip", "playing"}}
    /// with an audio source, {"sprite"} with a picture (an image, a world sprite or a particle
    /// effect's) and {"particleSize"} with a particle picture (the largest it is drawn, canvas
    /// pixels); clips and pictures named by the last part of their resource path.
    static nlohmann::ordered_json dump(const Engine& engine);
    static nlohmann::ordered_json object(const GameObject& object);
};

} // namespace eng
