#include "engine/ui/UiFactory.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace eng {

GameObject& UiFactory::canvas(Scene& scene, const std::string& name, int sortingOrder) {
    GameObject& o = scene.createObject(name);
    o.addComponent<Canvas>().sortingOrder = sortingOrder;
    o.addComponent<RectTransform>().stretch();
    return o;
}

GameObject& UiFactory::rect(GameObject& parent, const std::string& name, float ax, float ay, float w, float h, float dx,
                            float dy) {
    GameObject& o = parent.engine().createObject(name, &parent);
    o.addComponent<RectTransform>().place(ax, ay, w, h, dx, dy);
    return o;
}

GameObject& UiFactory::fill(GameObject& parent, const std::string& name, float inset) {
    GameObject& o = parent.engine().createObject(name, &parent);
    o.addComponent<RectTransform>().stretch(inset, inset, inset, inset);
    return o;
}

Image& UiFactory::box(GameObject& parent, const std::string& name, float ax, float ay, float w, float h, Color color,
                      float radius, float dx, float dy) {
    Image& img = rect(parent, name, ax, ay, w, h, dx, dy).addComponent<Image>();
    img.color = color;
    img.cornerRadius = radius;
    return img;
}

Image& UiFactory::picture(GameObject& parent, const std::string& name, const std::string& sprite, float ax, float ay,
                          float w, float h, float dx, float dy) {
    Image& img = rect(parent, name, ax, ay, w, h, dx, dy).addComponent<Image>();
    img.sprite = sprite;
    return img;
}

Label& UiFactory::label(GameObject& parent, const std::string& name, const std::string& text, float fontSize, Color color,
                        float ax, float ay, float w, float h, float dx, float dy) {
    Label& l = rect(parent, name, ax, ay, w, h, dx, dy).addComponent<Label>();
    l.text = text;
    l.fontSize = fontSize;
    l.color = color;
    return l;
}

Button& UiFactory::button(GameObject& parent, const std::string& name, const std::string& text, float ax, float ay,
                          float w, float h, Color color, float dx, float dy, float fontSize) {
    Image& body = box(parent, name, ax, ay, w, h, color, std::min(w, h) * 0.3f, dx, dy);
    body.shadowOffset = 10;
    body.outlineWidth = 6;
    body.outlineColor = Color{255, 255, 255, 200};
    GameObject& o = body.gameObject();
    if (!text.empty()) {
        GameObject& t = fill(o, name + "Text");
        Label& l = t.addComponent<Label>();
        l.text = text;
        l.fontSize = fontSize;
        l.color = Color{255, 255, 255};
        l.bestFit = true;
        l.shadowOffset = 4;
    }
    return o.addComponent<Button>();
}

RectTransform& UiFactory::rectOf(GameObject& o) {
    if (auto* rt = o.getComponent<RectTransform>()) return *rt;
    return o.addComponent<RectTransform>();
}

} // namespace eng
