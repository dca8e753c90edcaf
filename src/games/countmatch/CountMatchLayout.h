// Layout of the count-match game: a soft background, the progress bar, the card with the
// pictures to count, the four picture-and-number options and the shared in-game bar, pause
// menu and result screen.
#pragma once
#include <string>
#include <vector>

namespace eng {
class Scene;
struct Template;
} // namespace eng

class CountMatchLayout {
public:
    static void build(eng::Scene& scene);
    /// One picture of the question area (its kind's picture is set by the game).
    static eng::Template questionPicture();
    /// The picture kinds, easy to tell apart and to count in rows.
    static const std::vector<std::string>& kinds();
};
