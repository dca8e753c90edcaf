// The war game's figures: the hero with its two arms, eight weapons and four firing motions,
// and the four enemy kinds with their idle and attack motions and health bars.
#pragma once
#include "engine/Template.h"

namespace eng {
class GameObject;
class Scene;
} // namespace eng
class Player;

class WarFigures {
public:
    /// The hero named "player" standing at (x, y) world units, its weapons hidden until drawn.
    static Player& player(eng::Scene& scene, float x, float y);
    /// Enemy kind 1 to 4, tagged "Enemy", facing left.
    static eng::Template enemy(int kind);
    /// A health bar "CanvasHealBar" with its fill "HealBar" under `figure`, `dy` world units below it.
    static void healthBar(eng::GameObject& figure, float dy, float width);
};
