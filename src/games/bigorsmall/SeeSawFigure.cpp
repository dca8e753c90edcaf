// The parts of the see-saw, laid out for the lever at rest; SeeSaw moves the loads with it.
#include "games/bigorsmall/SeeSawFigure.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "games/bigorsmall/SeeSaw.h"
#include "games/bigorsmall/WeightBlock.h"
#include "kit/Palette.h"

using namespace eng;

namespace {
constexpr Color kWood = Color::hex(0xF2A65A);
constexpr Color kWoodDark = Color::hex(0xC9772F);
constexpr Color kStand = Color::hex(0x5DB7C9);
constexpr Color kStandDark = Color::hex(0x3D8EA3);
constexpr Color kBrass = Color::hex(0xFFD166);
constexpr Color kBrassDark = Color::hex(0xE3A21A);
constexpr Color kRope = Color::hex(0x9C7A55);
// One ring for both blocks: nothing but the numbers and the tilt tells the pans apart.
constexpr Color kBlockRing = Color::hex(0x9FB3C8);
constexpr WeightLook kShown{.top = Color::hex(0xFFFFFF), .bottom = Color::hex(0xE9EEF6), .number = Palette::Ink};
constexpr WeightLook kHidden{.top = Color::hex(0xB197FF), .bottom = Color::hex(0x7D5CE8), .number = Palette::White};

// Canvas pixels. Each end carries its pan this far from the lever's centre; the pan's tray
// hangs kTrayDrop below that point, and the block stands on the tray.
constexpr float kHalfLength = 320;
constexpr Vec2 kLeverSize{760, 46};
constexpr float kTrayDrop = 280;
constexpr Vec2 kTraySize{290, 46};
constexpr Vec2 kBlockSize{250, 180};
constexpr float kRopeSpread = 130;
constexpr float kStandHeight = 480;
constexpr Vec2 kBaseSize{380, 54};

/// The pan hanging at the end `side` (-1 left, 1 right): ropes, tray and weight block, laid
/// out around the point where it hangs. Returns the weight's label.
Label& pan(GameObject& card, const std::string& name, Vec2 hangs, SeeSaw& seeSaw, int side) {
    GameObject& p = UiFactory::rect(card, name, {.anchor = {0.5f, 0}, .size = {10, 10}, .offset = hangs});
    const float ropeLength = std::hypot(kRopeSpread, kTrayDrop);
    const float ropeAngle = std::atan2(kRopeSpread, kTrayDrop) * 180 / 3.14159265f;
    for (int r : {-1, 1}) {
        Image& rope = UiFactory::box(p, r < 0 ? "RopeLeft" : "RopeRight",
                                     {.size = {8, ropeLength}, .offset = {r * kRopeSpread * 0.5f, kTrayDrop * 0.5f}},
                                     {.color = kRope, .radius = 4, .raycastTarget = false});
        // A bar turned counter-clockwise swings its lower end to the right.
        rope.gameObject().setLocalRotation(static_cast<float>(r) * ropeAngle);
    }
    UiFactory::box(p, "Tray", {.size = kTraySize, .offset = {0, kTrayDrop}},
                   {.color = kBrass,
                    .bottom = kBrassDark,
                    .radius = kTraySize.y * 0.5f,
                    .outline = 5,
                    .outlineColor = kBrassDark,
                    .raycastTarget = false});
    // Standing on the tray, sunk a little into it.
    const float blockY = kTrayDrop - (kTraySize.y + kBlockSize.y) * 0.5f + 4;
    Image& block = UiFactory::box(p, "Block", {.size = kBlockSize, .offset = {0, blockY}},
                                  {.color = kShown.top,
                                   .bottom = kShown.bottom,
                                   .radius = 44,
                                   .outline = 8,
                                   .outlineColor = kBlockRing,
                                   .shadow = 8,
                                   .raycastTarget = false});
    Label& number = UiFactory::label(block.gameObject(), side < 0 ? "txt_Weight_2" : "txt_Weight_1", "",
                                     {.size = {kBlockSize.x - 30, kBlockSize.y - 24}},
                                     {.size = 128, .color = Palette::Ink, .bestFit = true, .minSize = 80});
    WeightBlock& look = block.gameObject().addComponent<WeightBlock>();
    look.Number = &number;
    look.Shown = kShown;
    look.Hidden = kHidden;
    (side < 0 ? seeSaw.LeftEnd : seeSaw.RightEnd).push_back(&p);
    return number;
}
} // namespace

SeeSawParts SeeSawFigure::build(GameObject& card, float pivotY) {
    GameObject& figure =
        UiFactory::rect(card, "SeeSaw", {.anchor = {0.5f, 0}, .size = {10, 10}, .offset = {0, pivotY}});
    SeeSaw& seeSaw = figure.addComponent<SeeSaw>();
    seeSaw.HalfLength = kHalfLength;

    UiFactory::box(card, "StandPost",
                   {.anchor = {0.5f, 0}, .size = {64, kStandHeight}, .offset = {0, pivotY + kStandHeight * 0.5f}},
                   {.color = kStand, .bottom = kStandDark, .radius = 24, .raycastTarget = false});
    UiFactory::box(card, "StandBase",
                   {.anchor = {0.5f, 0}, .size = kBaseSize, .offset = {0, pivotY + kStandHeight}},
                   {.color = kStand,
                    .bottom = kStandDark,
                    .radius = kBaseSize.y * 0.5f,
                    .shadow = 8,
                    .raycastTarget = false});

    SeeSawParts parts;
    parts.weight2 = &pan(card, "PanLeft", {-kHalfLength, pivotY}, seeSaw, -1);
    parts.weight1 = &pan(card, "PanRight", {kHalfLength, pivotY}, seeSaw, 1);

    Image& lever = UiFactory::box(card, "Kaldirac", {.anchor = {0.5f, 0}, .size = kLeverSize, .offset = {0, pivotY}},
                                  {.color = kWood,
                                   .bottom = kWoodDark,
                                   .radius = kLeverSize.y * 0.5f,
                                   .outline = 5,
                                   .outlineColor = kWoodDark,
                                   .shadow = 6,
                                   .raycastTarget = false});
    parts.lever = &lever.gameObject();
    seeSaw.Lever = parts.lever;

    // Bolts over the lever where the pans hang, and the cap of the pivot.
    for (int side : {-1, 1}) {
        Image& bolt = UiFactory::box(card, side < 0 ? "BoltLeft" : "BoltRight",
                                     {.anchor = {0.5f, 0}, .size = {40, 40}, .offset = {side * kHalfLength, pivotY}},
                                     {.color = kBrass,
                                      .radius = 20,
                                      .outline = 5,
                                      .outlineColor = kBrassDark,
                                      .raycastTarget = false});
        (side < 0 ? seeSaw.LeftEnd : seeSaw.RightEnd).push_back(&bolt.gameObject());
    }
    UiFactory::box(card, "Pivot", {.anchor = {0.5f, 0}, .size = {78, 78}, .offset = {0, pivotY}},
                   {.color = kBrass, .bottom = kBrassDark, .radius = 39, .outline = 6, .outlineColor = kBrassDark,
                    .raycastTarget = false});
    return parts;
}
