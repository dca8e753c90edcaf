// Pieces every screen's layout uses: the camera, the shared settings object, sounding buttons,
// number badges, modal panels, backgrounds and the game's colours.
#pragma once
#include <string>

#include "engine/Math.h"

namespace eng {
class Button;
class GameObject;
class Label;
class Scene;
} // namespace eng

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

    /// "Main Camera" tagged MainCamera; orthographic, `halfHeight` world units up and down.
    static eng::GameObject& camera(eng::Scene& scene, eng::Color background = Sky, float halfHeight = 9.6f);
    /// The object with DefaultSettings (click sound, mixer and its two groups).
    static eng::GameObject& settings(eng::Scene& scene);
    /// A big rounded button that clicks when pressed.
    static eng::Button& button(eng::GameObject& parent, const std::string& name, const std::string& text, float ax,
                               float ay, float w, float h, eng::Color color, float dx = 0, float dy = 0,
                               float fontSize = 64);
    /// A round picture button (pause, home, ...), at least 140 canvas pixels.
    static eng::Button& iconButton(eng::GameObject& parent, const std::string& name, const std::string& sprite,
                                   float ax, float ay, float size, eng::Color color, float dx = 0, float dy = 0);
    /// A white pill with `icon` at its left and a number label named `labelName`, the pill
    /// being "<labelName>Badge"; placed like UiFactory::box (anchor, then offset).
    static eng::Label& badge(eng::GameObject& parent, const std::string& labelName, const std::string& icon, float ax,
                             float ay, float dx, float dy, eng::Color ring);
    /// A full-screen dimmed layer named `name` holding a cream card `w` x `h`; returns the
    /// card (the layer is its parent). The layer starts shown.
    static eng::GameObject& modal(eng::GameObject& canvas, const std::string& name, float w, float h);
    /// A full-canvas gradient background named "Background".
    static eng::GameObject& background(eng::GameObject& canvas, eng::Color top, eng::Color bottom);
    /// Gives an existing button the shared click sound.
    static void addClick(eng::GameObject& button);
};
