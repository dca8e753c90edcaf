// Widgets the main menu and the level map share: gold and score badges, page arrows, modal
// panels and the menu music player.
#pragma once
#include <string>

#include "engine/Math.h"

namespace eng {
class GameObject;
class Label;
class Scene;
class ScrollSnap;
} // namespace eng

class MenuWidgets {
public:
    static constexpr eng::Color Gold = eng::Color::hex(0xFFC83D);

    /// A white pill with `icon` at its left and a number label named `labelName`; centred at
    /// (x, y) canvas pixels of `parent`.
    static eng::Label& badge(eng::GameObject& parent, const std::string& labelName, const std::string& icon, float x,
                             float y, eng::Color ring);
    /// "PrevPage" and "NextPage" arrow buttons at the screen's sides, centred at height `y`;
    /// each hides on the first or last page.
    static void pageArrows(eng::GameObject& parent, eng::ScrollSnap& snap, float y);
    /// A full-screen dimmed layer named `name` holding a cream card `w` x `h`; returns the
    /// card (the layer is its parent). The layer starts shown.
    static eng::GameObject& modal(eng::GameObject& canvas, const std::string& name, float w, float h);
    /// The surviving menu-music player ("MenuMusic").
    static eng::GameObject& menuMusic(eng::Scene& scene);
};
