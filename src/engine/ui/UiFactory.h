// Short-hands for scene builders: canvases, boxes, pictures, labels and buttons in one line each.
#pragma once
#include <string>

#include "engine/Math.h"

namespace eng {

class Button;
class GameObject;
class Image;
class Label;
class RectTransform;
class Scene;

class UiFactory {
public:
    /// A screen canvas filling the 1080 x 1920 canvas.
    static GameObject& canvas(Scene& scene, const std::string& name, int sortingOrder = 0);
    /// An empty widget placed with its centre at anchor (ax, ay) of the parent, sized w x h,
    /// offset by (dx, dy) canvas pixels.
    static GameObject& rect(GameObject& parent, const std::string& name, float ax, float ay, float w, float h,
                            float dx = 0, float dy = 0);
    /// An empty widget filling the parent (minus insets).
    static GameObject& fill(GameObject& parent, const std::string& name, float inset = 0);
    /// A rounded box.
    static Image& box(GameObject& parent, const std::string& name, float ax, float ay, float w, float h, Color color,
                      float radius = 24, float dx = 0, float dy = 0);
    /// A picture by resource path ("Sprites/coin").
    static Image& picture(GameObject& parent, const std::string& name, const std::string& sprite, float ax, float ay,
                          float w, float h, float dx = 0, float dy = 0);
    static Label& label(GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                        Color color, float ax, float ay, float w, float h, float dx = 0, float dy = 0);
    /// A big rounded button with a shadow and a centred label child named `name` + "Text".
    static Button& button(GameObject& parent, const std::string& name, const std::string& text, float ax, float ay,
                          float w, float h, Color color, float dx = 0, float dy = 0, float fontSize = 64);

    static RectTransform& rectOf(GameObject& o);
};

} // namespace eng
