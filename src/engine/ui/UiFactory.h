// Short-hands for scene builders: canvases, boxes, pictures, labels and buttons, each placed and
// styled by small records with named fields.
#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Button;
class GameObject;
class Scene;

/// A screen canvas: higher sorting orders draw on top and are hit first.
struct CanvasDef {
    int sortingOrder = 0;
};

/// A big rounded button's body colour and the size of its label's letters.
struct ButtonStyle {
    Color color{255, 255, 255, 255};
    float fontSize = 64;
};

class UiFactory {
public:
    /// A screen canvas filling the 1080 x 1920 canvas.
    static GameObject& canvas(Scene& scene, const std::string& name, const CanvasDef& def = {});
    /// An empty widget.
    static GameObject& rect(GameObject& parent, const std::string& name, const Placement& at);
    /// An empty widget filling the parent, less `inset` canvas pixels on every side.
    static GameObject& fill(GameObject& parent, const std::string& name, float inset = 0);
    /// A rounded box.
    static Image& box(GameObject& parent, const std::string& name, const Placement& at, const BoxStyle& style);
    /// A picture by resource path ("Sprites/coin").
    static Image& picture(GameObject& parent, const std::string& name, const std::string& sprite, const Placement& at,
                          const PictureStyle& style = {});
    static Label& label(GameObject& parent, const std::string& name, const std::string& text, const Placement& at,
                        const TextStyle& style);
    /// A big rounded button with a shadow and a centred label child named `name` + "Text".
    static Button& button(GameObject& parent, const std::string& name, const std::string& text, const Placement& at,
                          const ButtonStyle& style);

    static RectTransform& rectOf(GameObject& o);
};

} // namespace eng
