// The war game's figures: the hero with its two arms, eight weapons and four firing motions,
// and the four enemy kinds with their idle and attack motions and health bars.
#pragma once
#include "engine/Template.h"

#include "engine/Math.h"

namespace eng {
class GameObject;
class Scene;
} // namespace eng
class Player;

/// A figure's health bar: its centre `dy` world units above the figure's (below when
/// negative), `width` canvas units wide.
struct HealthBarDef {
    float dy = 0;
    float width = 200;
};

class WarFigures {
public:
    /// The hero named "player" standing at `at` (world units), its weapons hidden until drawn.
    static Player& player(eng::Scene& scene, eng::Vec2 at);
    /// Enemy kind 1 to 4, tagged "Enemy", facing left.
    static eng::Template enemy(int kind);
    /// A health bar "CanvasHealBar" with its fill "HealBar" under `figure`.
    static void healthBar(eng::GameObject& figure, const HealthBarDef& def);
};
