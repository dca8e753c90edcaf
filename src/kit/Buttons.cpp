#include "kit/Buttons.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "kit/ButtonSoundController.h"
#include "kit/Icons.h"
#include "kit/Palette.h"

using namespace eng;

void Buttons::addClick(GameObject& button) {
    button.addComponent<AudioSource>().playOnAwake = false;
    button.addComponent<ButtonSoundController>();
}

Button& Buttons::button(GameObject& parent, const std::string& name, const std::string& text, const Placement& at,
                        const ButtonStyle& style) {
    Button& b = UiFactory::button(parent, name, text, at, style);
    addClick(b.gameObject());
    return b;
}

Button& Buttons::iconButton(GameObject& parent, const std::string& name, const std::string& sprite,
                            const Placement& at, Color color) {
    const float size = at.size.x;
    Button& b = UiFactory::button(parent, name, "", {.anchor = at.anchor, .size = {size, size}, .offset = at.offset},
                                  {.color = color});
    b.gameObject().getComponent<Image>()->cornerRadius = size * 0.5f;
    UiFactory::picture(b.gameObject(), name + "Icon", sprite, {.size = {size * 0.62f, size * 0.62f}},
                       {.raycastTarget = false});
    addClick(b.gameObject());
    return b;
}

Label& Buttons::symbol(GameObject& parent, const std::string& name, const char* glyph, const Placement& at,
                       float size, Color color) {
    return UiFactory::label(parent, name, glyph, at,
                            {.size = size, .color = color, .font = Icons::Font, .centerInk = true});
}

Button& Buttons::symbolButton(GameObject& parent, const std::string& name, const char* glyph, const Placement& at,
                              Color color) {
    const float size = at.size.x;
    Button& b = UiFactory::button(parent, name, "", {.anchor = at.anchor, .size = {size, size}, .offset = at.offset},
                                  {.color = Palette::White});
    Image& face = *b.gameObject().getComponent<Image>();
    face.cornerRadius = size * 0.5f;
    face.outlineWidth = std::max(7.0f, size * 0.06f);
    face.outlineColor = color;
    face.gradient = true;
    face.colorBottom = Color::hex(0xEEF3FA);
    symbol(b.gameObject(), name + "Icon", glyph, {.size = {size, size}}, size * 0.46f, color);
    addClick(b.gameObject());
    return b;
}

Button& Buttons::symbolTextButton(GameObject& parent, const std::string& name, const char* glyph,
                                  const std::string& text, const Placement& at, const ButtonStyle& style) {
    Button& b = UiFactory::button(parent, name, "", at, style);
    const float disc = at.size.y * 0.7f;
    const float margin = (at.size.y - disc) * 0.5f + 10;
    Image& back = UiFactory::box(b.gameObject(), name + "IconDisc",
                                 {.anchor = {0, 0.5f}, .size = {disc, disc}, .offset = {margin + disc * 0.5f, 0}},
                                 {.color = Palette::White, .radius = disc * 0.5f, .raycastTarget = false});
    // Sized by their ink, the symbols of a column of these buttons stand one size.
    symbol(back.gameObject(), name + "Icon", glyph, {.size = {disc, disc}}, disc * 0.5f, style.color).inkSize =
        disc * 0.46f;
    // The word takes the rest of the button, centred there.
    const float left = margin + disc + 10;
    UiFactory::label(b.gameObject(), name + "Text", text,
                     {.anchor = {0, 0.5f}, .size = {at.size.x - left - margin, at.size.y},
                      .offset = {left + (at.size.x - left - margin) * 0.5f, 0}},
                     {.size = style.fontSize, .bestFit = true, .shadow = 4});
    addClick(b.gameObject());
    return b;
}
