#include "kit/Panels.h"

#include "engine/Engine.h"
#include "engine/ads/AdsProvider.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "kit/Palette.h"

using namespace eng;

GameObject& Panels::modal(GameObject& canvas, const std::string& name, const Placement& card) {
    GameObject& layer = UiFactory::fill(canvas, name);
    // The dim layer takes the taps meant for what lies under it, and dims the banner too.
    constexpr Color dim{20, 30, 60, 150};
    layer.addComponent<Image>().color = dim;
    canvas.engine().ads().shadeBannerUnder(layer, dim);
    return UiFactory::box(layer, name + "Card", card,
                          {.color = Palette::Cream, .radius = 60, .outline = 10, .outlineColor = Palette::Orange,
                           .shadow = 16})
        .gameObject();
}

GameObject& Panels::background(GameObject& canvas, Color top, Color bottom) {
    GameObject& bg = UiFactory::fill(canvas, "Background");
    Image& img = bg.addComponent<Image>();
    img.color = top;
    img.gradient = true;
    img.colorBottom = bottom;
    return bg;
}

Image& Panels::progressBar(GameObject& canvas, float y) {
    Image& track = UiFactory::box(
        canvas, "LevelStatusTrack", {.anchor = {0.5f, 0}, .size = {800, 64}, .offset = {-20, y}},
        {.color = Color{255, 255, 255, 200}, .radius = 32, .outline = 6, .outlineColor = Palette::White});
    Image& fill = UiFactory::box(track.gameObject(), "LevelStatus", {.size = {780, 46}},
                                 {.color = Color::hex(0x7BE07F), .bottom = Color::hex(0x3FB35A), .radius = 23});
    fill.fillMethod = Image::Fill::Horizontal;
    fill.setFillAmount(0);
    UiFactory::picture(canvas, "LevelStatusGoal", "Sprites/trophy",
                       {.anchor = {0.5f, 0}, .size = {110, 110}, .offset = {430, y}});
    return fill;
}
