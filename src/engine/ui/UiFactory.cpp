#include "engine/ui/UiFactory.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace eng {

GameObject& UiFactory::canvas(Scene& scene, const std::string& name, const CanvasDef& def) {
    GameObject& o = scene.createObject(name);
    o.addComponent<Canvas>().sortingOrder = def.sortingOrder;
    o.addComponent<RectTransform>().stretch();
    return o;
}

GameObject& UiFactory::rect(GameObject& parent, const std::string& name, const Placement& at) {
    GameObject& o = parent.scene()->createObject(name, &parent);
    o.addComponent<RectTransform>().place(at);
    return o;
}

GameObject& UiFactory::fill(GameObject& parent, const std::string& name, float inset) {
    GameObject& o = parent.scene()->createObject(name, &parent);
    o.addComponent<RectTransform>().stretch(inset, inset, inset, inset);
    return o;
}

Image& UiFactory::box(GameObject& parent, const std::string& name, const Placement& at, const BoxStyle& style) {
    Image& img = rect(parent, name, at).addComponent<Image>();
    img.setStyle(style);
    return img;
}

Image& UiFactory::picture(GameObject& parent, const std::string& name, const std::string& sprite, const Placement& at,
                          const PictureStyle& style) {
    Image& img = rect(parent, name, at).addComponent<Image>();
    img.sprite = sprite;
    img.color = style.tint;
    img.raycastTarget = style.raycastTarget;
    return img;
}

Label& UiFactory::label(GameObject& parent, const std::string& name, const std::string& text, const Placement& at,
                        const TextStyle& style) {
    Label& l = rect(parent, name, at).addComponent<Label>();
    l.text = text;
    l.setStyle(style);
    return l;
}

Button& UiFactory::button(GameObject& parent, const std::string& name, const std::string& text, const Placement& at,
                          const ButtonStyle& style) {
    // The box supplies the RectTransform and Image that the Button added below shares an object
    // with. The radius follows the shorter side: 400 x 100 gives 30.
    GameObject& o = box(parent, name, at,
                        {.color = style.color,
                         .radius = std::min(at.size.x, at.size.y) * 0.3f,
                         .outline = 6,
                         .outlineColor = Color{255, 255, 255, 200},
                         .shadow = 10})
                        .gameObject();
    // Empty text creates no child at all, so a lookup of `name` + "Text" finds nothing then.
    if (!text.empty()) {
        Label& l = fill(o, name + "Text").addComponent<Label>();
        l.text = text;
        l.setStyle({.size = style.fontSize, .bestFit = true, .shadow = 4});
    }
    return o.addComponent<Button>();
}

// Reuses the transform if there is one, so repeated calls do not add a second. A newly added one
// still has its default placement.
RectTransform& UiFactory::rectOf(GameObject& o) {
    if (auto* rt = o.getComponent<RectTransform>()) return *rt;
    return o.addComponent<RectTransform>();
}

} // namespace eng
