// Pieces every screen's layout uses: the camera, the shared settings object, sounding buttons,
// number badges, modal panels, backgrounds, the progress bar, world pictures and the game's colours.
#pragma once
#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Label;
class Scene;
class SpriteRenderer;
struct SpriteDef;
} // namespace eng

struct BadgeDef;

class SceneKit {
public:
    // The game's colours: bright and calm.
    static constexpr eng::Color Sky = eng::Color::hex(0x8FD6FF);
    static constexpr eng::Color Cream = eng::Color::hex(0xFFF3C4);
    static constexpr eng::Color Green = eng::Color::hex(0x4CC46A);
    static constexpr eng::Color Red = eng::Color::hex(0xF25F5C);
    static constexpr eng::Color Orange = eng::Color::hex(0xFF9F1C);
    static constexpr eng::Color Blue = eng::Color::hex(0x3A86FF);
    static constexpr eng::Color Purple = eng::Color::hex(0x8E6CEF);
    static constexpr eng::Color Ink = eng::Color::hex(0x2F4A6D);
    static constexpr eng::Color White = eng::Color::hex(0xFFFFFF);
    static constexpr eng::Color Gold = eng::Color::hex(0xFFC83D);

    static constexpr eng::Vec2 kBadgeSize{270, 124};

    /// "Main Camera" tagged MainCamera; orthographic, `halfHeight` world units up and down.
    static eng::GameObject& camera(eng::Scene& scene, eng::Color background = Sky, float halfHeight = 9.6f);
    /// The object with DefaultSettings (click sound, mixer and its two groups).
    static eng::GameObject& settings(eng::Scene& scene);
    /// A big rounded button that clicks when pressed.
    static eng::Button& button(eng::GameObject& parent, const std::string& name, const std::string& text,
                               const eng::Placement& at, const eng::ButtonStyle& style);
    /// A round picture button as wide as `at.size.x`, at least 140 canvas pixels.
    static eng::Button& iconButton(eng::GameObject& parent, const std::string& name, const std::string& sprite,
                                   const eng::Placement& at, eng::Color color);
    /// A symbol of the icon font (Icons::Pause, ...) in `color`, centred in `at`, its height
    /// `size` canvas pixels.
    static eng::Label& symbol(eng::GameObject& parent, const std::string& name, const char* glyph,
                              const eng::Placement& at, float size, eng::Color color);
    /// A big rounded button with a symbol of the icon font on a white disc at its left (in the
    /// button's colour, sized by its ink, so buttons of one size show symbols of one size) and
    /// its word centred in the room right of the disc: children `name` + "Icon" and `name` + "Text".
    static eng::Button& symbolTextButton(eng::GameObject& parent, const std::string& name, const char* glyph,
                                         const std::string& text, const eng::Placement& at,
                                         const eng::ButtonStyle& style);
    /// A round white button with a ring and a symbol of the icon font, both in `color`, as wide
    /// as `at.size.x` (at least 140 canvas pixels); the symbol is the child `name` + "Icon".
    static eng::Button& symbolButton(eng::GameObject& parent, const std::string& name, const char* glyph,
                                     const eng::Placement& at, eng::Color color);
    /// A number label named `labelName` on a pill "<labelName>Badge" of kBadgeSize.
    static eng::Label& badge(eng::GameObject& parent, const std::string& labelName, const BadgeDef& def);
    /// A full-screen dimmed layer named `name` holding a cream card placed by `card`; returns
    /// the card (the layer is its parent). The layer starts shown.
    static eng::GameObject& modal(eng::GameObject& canvas, const std::string& name, const eng::Placement& card);
    /// A full-canvas gradient background named "Background".
    static eng::GameObject& background(eng::GameObject& canvas, eng::Color top, eng::Color bottom);
    /// A level run's progress under the in-game top bar, its middle `y` canvas pixels from the
    /// top: a green fill "LevelStatus" (returned, empty) on a white track "LevelStatusTrack",
    /// and the trophy "LevelStatusGoal" at its right end.
    static eng::Image& progressBar(eng::GameObject& canvas, float y = 250);
    /// A picture or shape standing in the world: the scene's object `name` at `at` (world units).
    static eng::SpriteRenderer& worldSprite(eng::Scene& scene, const std::string& name, eng::Vec2 at,
                                            const eng::SpriteDef& look);
    /// The look of a square picture `size` world units wide, drawn at `order`, opacity `alpha`.
    static eng::SpriteDef worldPicture(const std::string& sprite, float size, int order, uint8_t alpha = 255);
    /// Gives an existing button the shared click sound.
    static void addClick(eng::GameObject& button);
};

/// A number badge: a white pill with `icon` at its left and a ring in `ring`, its centre at
/// `anchor` of the parent moved by `offset` (canvas pixels, y down).
struct BadgeDef {
    std::string icon{};
    eng::Vec2 anchor{};
    eng::Vec2 offset{};
    eng::Color ring = SceneKit::Gold;
};
