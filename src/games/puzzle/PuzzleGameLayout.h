// Layout of the puzzle game: the board of shaded slots, the tray of pieces under it, the
// progress bar and the shared in-game bar, pause menu and result screen.
#pragma once
#include <vector>

#include "games/puzzle/PuzzlePicture.h"

namespace eng {
class Scene;
struct Template;
} // namespace eng

class PuzzleGameLayout {
  public:
    static void build(eng::Scene& scene);
    /// One slot: a hit area named by the game, its card, the picture and its name.
    static eng::Template slot();
    /// One piece: a hit area with a Draggable, its card and the picture.
    static eng::Template piece();
    /// The pictures the puzzle deals, outlines all different, with their Turkish names.
    static const std::vector<PuzzlePicture>& pictures();
};
