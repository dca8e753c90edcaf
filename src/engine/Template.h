// A template object (prefab): a named function that builds a fresh object tree.
#pragma once
#include <functional>
#include <string>

namespace eng {

class GameObject;

struct Template {
    std::string name;
    /// Fills the freshly made root object (named `name`) with children and components.
    std::function<void(GameObject& root)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

} // namespace eng
