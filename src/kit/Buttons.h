// Buttons every screen uses, each with the shared click sound: big rounded ones with a word,
// round picture and symbol buttons, and the symbols of the icon font they show.
#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/ui/UiFactory.h"

namespace eng {
class Button;
class GameObject;
class Label;
} // namespace eng

class Buttons {
public:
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
    /// Gives an existing button the shared click sound.
    static void addClick(eng::GameObject& button);
};
