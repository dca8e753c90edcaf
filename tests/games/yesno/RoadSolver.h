// Whether a road can be driven to its finish, and how: a car that cruises, changes one lane at a
// time along the game's straight line, answers every statement right and so holds a key at each
// gate (which opens the whole gate), and never touches an obstacle or a lock without a key.
#pragma once
#include <optional>
#include <string>
#include <vector>

struct RoadTile {
    /// "coin", "QuestionStart", "lock", "finish", or an obstacle's description.
    std::string kind;
    int column = 0;
    /// 0 is the bottom row (lane 3), 2 the top one (lane 1).
    int row = 0;
};

/// A road object's collider in the solver's frame: world units, x to the right; y is 2 per row
/// above the bottom lane's middle, so a lane's objects stand at 0, 2 or 4.
struct RoadBox {
    std::string kind;
    float x = 0, y = 0, halfW = 0, halfH = 0;
};

/// Where the car starts a lane change (its x) and the row it steers to.
struct LaneChange {
    float x = 0;
    int row = 0;
};

/// How hard a road is to drive, by the plan with the fewest lane changes: the changes it needs
/// per second of road with something on it (the empty stretches after question signs left
/// out), and the shortest warning, the seconds from an obstacle the car must steer round coming
/// in sight (or, when the car moves into its lane later, from that moment) until the car would
/// touch it, all at cruising speed.
struct RoadDifficulty {
    float changesPerSecond = 0;
    float shortestWarning = 0;
};

class RoadSolver {
public:
    /// A shipped map as the builder lays it out (tiles in its scan order: column by column, each
    /// from the bottom up), x relative to the builder, the car where the level starts it.
    explicit RoadSolver(const std::vector<RoadTile>& tiles);
    /// Objects read off a screen, the car's middle at `carX` in row `carRow`.
    RoadSolver(std::vector<RoadBox> boxes, float carX, int carRow);

    /// The car's start, relative to the builder, on a shipped map.
    static float startOnMap();

    /// True when some sequence of lane changes reaches the finish line.
    bool finishable() const { return plan().has_value(); }
    /// A sequence of lane changes that reaches the finish, obstacles and locks counted `margin`
    /// units wider on each side, so a change started a little early or late still gets through.
    std::optional<std::vector<LaneChange>> plan(float margin = 0) const;

    /// The difficulty of the plan made with `margin`, with the screen's right edge `sightAhead`
    /// units ahead of the car's middle; nullopt when the road cannot be finished.
    std::optional<RoadDifficulty> difficulty(float sightAhead, float margin) const;

    /// The objects, ordered by x.
    const std::vector<RoadBox>& boxes() const { return boxes_; }
    float carX() const { return carX_; }

private:
    bool hits(float carX, float carY, const RoadBox& b, float margin) const;
    std::vector<RoadBox> boxes_;
    float carX_ = 0;
    int carRow_ = 1;
    float finishX_ = -1;
    /// World units of empty road the question signs add.
    float questionGaps_ = 0;
};
