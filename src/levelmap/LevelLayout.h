// Layout of the level map: the game's title, gold and score, the home button, the paged view
// and the page and level-button templates the LevelController fills it with.
#pragma once

namespace eng {
class Scene;
struct Template;
} // namespace eng

class LevelLayout {
public:
    /// The letter size of every game's title: the longest catalogue title fits its line at it.
    static constexpr float kTitleSize = 80;

    static void build(eng::Scene& scene);
    /// A page laying out ten buttons in a grid of two columns.
    static eng::Template levelPage();
    /// A level button: child 0 the Lock face (0: pressed image, 1: price holder with the
    /// price label as its child 0, 2: the face's own number label), child 1 the Current face
    /// (0: pressed image), child 2 the Old face (0: pressed image with the stars'
    /// dim places, 1: three hidden stars, left to right),
    /// child 3 the number label. Only child 3 is shown.
    static eng::Template levelButton();
};
