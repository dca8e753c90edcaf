// Layout of the listening game: the bar of questions to go, the tries as hearts and a number,
// the big speaker that says the number again, the number buttons' grid, and the shared
// in-game bar, pause menu and result screen.
#pragma once

namespace eng {
class Scene;
struct Template;
} // namespace eng

class EnglishNumbersLayout {
public:
    static void build(eng::Scene& scene);
    /// A number button: a coloured card with its number label as first child, its own voice
    /// source, right/wrong colours and sounds, and the "True" (hop) and "Fail" (shake) motions.
    static eng::Template numberButton();
};
