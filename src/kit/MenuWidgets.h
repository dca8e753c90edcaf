// Widgets the main menu and the level map share: page arrows and the menu music player.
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
    /// "PrevPage" and "NextPage" arrow buttons at the screen's sides, centred at height `y`;
    /// each hides on the first or last page.
    static void pageArrows(eng::GameObject& parent, eng::ScrollSnap& snap, float y);
    /// The surviving menu-music player ("MenuMusic").
    static eng::GameObject& menuMusic(eng::Scene& scene);
};
