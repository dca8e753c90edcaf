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
    /// plus {"audio": {"clip", "playing"}} with an audio source and {"sprite"} with a picture,
    /// both named by the last part of their resource path.
    static nlohmann::ordered_json dump(const Engine& engine);
    static nlohmann::ordered_json object(const GameObject& object);
};

} // namespace eng
