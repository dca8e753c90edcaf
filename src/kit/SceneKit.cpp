#include "kit/SceneKit.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ads/AdsProvider.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "kit/ButtonSoundController.h"
#include "kit/DefaultSettings.h"
#include "kit/Icons.h"

using namespace eng;

GameObject& SceneKit::camera(Scene& scene, Color background, float halfHeight) {
    GameObject& cam = scene.createObject("Main Camera");
    cam.tag = "MainCamera";
    Camera& c = cam.addComponent<Camera>();
    c.backgroundColor = background;
    // Half the visible height: the default of 9.6 shows 19.2 world units from bottom to top.
    c.orthographicSize = halfHeight;
    return cam;
}

GameObject& SceneKit::settings(Scene& scene) {
    GameObject& o = scene.createObject("DefaultSettings");
    DefaultSettings& d = o.addComponent<DefaultSettings>();
    AudioSystem& audio = scene.engine().audio();
    d._ButtonClickSoundEffect = audio.load("Sounds/click");
    d._AudioMixer = &audio.mixer();
    d._Music = &audio.mixer().music();
    d._Effect = &audio.mixer().effect();
    return o;
}

// Call it once per button, since each call adds another source and another controller. Buttons
// made by the builders in this class already have theirs.
void SceneKit::addClick(GameObject& button) {
    // The source is there for clicks only, so it must not sound when the button appears.
    button.addComponent<AudioSource>().playOnAwake = false;
    button.addComponent<ButtonSoundController>();
}

Button& SceneKit::button(GameObject& parent, const std::string& name, const std::string& text, const Placement& at,
                         const ButtonStyle& style) {
    Button& b = UiFactory::button(parent, name, text, at, style);
    addClick(b.gameObject());
    return b;
}

Button& SceneKit::iconButton(GameObject& parent, const std::string& name, const std::string& sprite,
                             const Placement& at, Color color) {
    // Only the width counts; a placement of 150 by 80 still gives a 150 by 150 button. Its corner
    // radius of 75 makes it a circle, and the picture inside is 93 wide.
    const float size = at.size.x;
    Button& b = UiFactory::button(parent, name, "", {.anchor = at.anchor, .size = {size, size}, .offset = at.offset},
                                  {.color = color});
    b.gameObject().getComponent<Image>()->cornerRadius = size * 0.5f;
    // The picture does not take part in hit tests, so a tap on it reaches the button underneath.
    UiFactory::picture(b.gameObject(), name + "Icon", sprite, {.size = {size * 0.62f, size * 0.62f}},
                       {.raycastTarget = false});
    addClick(b.gameObject());
    return b;
}

Label& SceneKit::symbol(GameObject& parent, const std::string& name, const char* glyph, const Placement& at,
                        float size, Color color) {
    // The glyph has to come from the icon font, as the label is set to Icons::Font. `centerInk`
    // centres the drawn shape.
    return UiFactory::label(parent, name, glyph, at,
                            {.size = size, .color = color, .font = Icons::Font, .centerInk = true});
}

Button& SceneKit::symbolButton(GameObject& parent, const std::string& name, const char* glyph, const Placement& at,
                               Color color) {
    const float size = at.size.x;
    Button& b = UiFactory::button(parent, name, "", {.anchor = at.anchor, .size = {size, size}, .offset = at.offset},
                                  {.color = White});
    Image& face = *b.gameObject().getComponent<Image>();
    face.cornerRadius = size * 0.5f;
    // The ring is 6% of the width but never thinner than 7: a 150 button gets 9, a 100 button gets
    // 7 instead of 6.
    face.outlineWidth = std::max(7.0f, size * 0.06f);
    face.outlineColor = color;
    face.gradient = true;
    face.colorBottom = Color::hex(0xEEF3FA);
    symbol(b.gameObject(), name + "Icon", glyph, {.size = {size, size}}, size * 0.46f, color);
    addClick(b.gameObject());
    return b;
}

Button& SceneKit::symbolTextButton(GameObject& parent, const std::string& name, const char* glyph,
                                   const std::string& text, const Placement& at, const ButtonStyle& style) {
    // The button's own text stays empty, because the word is a separate label that must keep clear
    // of the disc.
    Button& b = UiFactory::button(parent, name, "", at, style);
    // For a button of 700 by 200 the disc is 140 wide and the margin is 30 + 10 = 40, which puts
    // the disc's centre 110 from the left edge.
    const float disc = at.size.y * 0.7f;
    const float margin = (at.size.y - disc) * 0.5f + 10;
    Image& back = UiFactory::box(b.gameObject(), name + "IconDisc",
                                 {.anchor = {0, 0.5f}, .size = {disc, disc}, .offset = {margin + disc * 0.5f, 0}},
                                 {.color = White, .radius = disc * 0.5f, .raycastTarget = false});
    // Sized by their ink, the symbols of a column of these buttons stand one size.
    symbol(back.gameObject(), name + "Icon", glyph, {.size = {disc, disc}}, disc * 0.5f, style.color).inkSize =
        disc * 0.46f;
    // The word takes the rest of the button, centred there.
    const float left = margin + disc + 10;
    // In the same 700 by 200 button `left` is 40 + 140 + 10 = 190, so the label is 700 - 190 - 40
    // = 470 wide and centred at 190 + 235 = 425. `bestFit` lets a long word shrink into that room.
    // The button must be wide enough for the label's width to stay positive.
    UiFactory::label(b.gameObject(), name + "Text", text,
                     {.anchor = {0, 0.5f}, .size = {at.size.x - left - margin, at.size.y},
                      .offset = {left + (at.size.x - left - margin) * 0.5f, 0}},
                     {.size = style.fontSize, .bestFit = true, .shadow = 4});
    addClick(b.gameObject());
    return b;
}

// The numbers inside fit kBadgeSize (270 by 124) and must change along with it: the radius of 62
// is half the height, which rounds the ends fully.
Label& SceneKit::badge(GameObject& parent, const std::string& labelName, const BadgeDef& def) {
    Image& box =
        UiFactory::box(parent, labelName + "Badge", {.anchor = def.anchor, .size = kBadgeSize, .offset = def.offset},
                       {.color = Color{255, 255, 255, 240},
                        .radius = 62,
                        .outline = 6,
                        .outlineColor = def.ring,
                        .shadow = 6,
                        .raycastTarget = false});
    // The icon covers 14 to 110 from the left edge. The label's centre is at 135 + 48 = 183, so it
    // covers 108 to 258 and starts where the icon ends.
    UiFactory::picture(box.gameObject(), labelName + "Icon", def.icon,
                       {.anchor = {0, 0.5f}, .size = {96, 96}, .offset = {62, 0}}, {.raycastTarget = false});
    return UiFactory::label(box.gameObject(), labelName, "0", {.size = {150, 100}, .offset = {48, 0}},
                            {.size = 64, .color = Ink, .bestFit = true});
}

GameObject& SceneKit::modal(GameObject& canvas, const std::string& name, const Placement& card) {
    GameObject& layer = UiFactory::fill(canvas, name);
    // The dim layer takes the taps meant for what lies under it, and dims the banner too.
    constexpr Color dim{20, 30, 60, 150};
    layer.addComponent<Image>().color = dim;
    canvas.engine().ads().shadeBannerUnder(layer, dim);
    return UiFactory::box(layer, name + "Card", card,
                          {.color = Cream, .radius = 60, .outline = 10, .outlineColor = Orange, .shadow = 16})
        .gameObject();
}

GameObject& SceneKit::background(GameObject& canvas, Color top, Color bottom) {
    GameObject& bg = UiFactory::fill(canvas, "Background");
    Image& img = bg.addComponent<Image>();
    // With the gradient on, `color` is the upper end and `colorBottom` the lower one.
    img.color = top;
    img.gradient = true;
    img.colorBottom = bottom;
    return bg;
}

// The fill is 780 by 46 inside a track of 800 by 64, which leaves a rim of 10 at the sides and 9
// above and below.
Image& SceneKit::progressBar(GameObject& canvas, float y) {
    Image& track = UiFactory::box(
        canvas, "LevelStatusTrack", {.anchor = {0.5f, 0}, .size = {800, 64}, .offset = {-20, y}},
        {.color = Color{255, 255, 255, 200}, .radius = 32, .outline = 6, .outlineColor = White});
    Image& fill = UiFactory::box(track.gameObject(), "LevelStatus", {.size = {780, 46}},
                                 {.color = Color::hex(0x7BE07F), .bottom = Color::hex(0x3FB35A), .radius = 23});
    fill.fillMethod = Image::Fill::Horizontal;
    // The run starts empty; the caller moves the bar through the returned image.
    fill.setFillAmount(0);
    // The track's right end lies at -20 + 400 = 380 from the middle. The trophy covers 375 to 485,
    // so it just overlaps that end. It is a child of the canvas, not of the track.
    UiFactory::picture(canvas, "LevelStatusGoal", "Sprites/trophy",
                       {.anchor = {0.5f, 0}, .size = {110, 110}, .offset = {430, y}});
    return fill;
}

SpriteRenderer& SceneKit::worldSprite(Scene& scene, const std::string& name, Vec2 at, const SpriteDef& look) {
    GameObject& o = scene.createObject(name);
    o.setPosition(at);
    return SpriteRenderer::addTo(o, look);
}

// Makes only the description; worldSprite turns it into an object. The colour stays white, with
// `alpha` as its one adjustable part.
SpriteDef SceneKit::worldPicture(const std::string& sprite, float size, int order, uint8_t alpha) {
    return {.sprite = sprite,
            .shape = SpriteRenderer::Shape::Rect,
            .color = Color{255, 255, 255, alpha},
            .size = {size, size},
            .sortingOrder = order};
}
