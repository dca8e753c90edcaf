// Whether a road map can be driven to its finish: a car that cruises, changes one lane at a time
// along the game's straight line, answers every statement right and so holds a key at each
// gate, and never touches an obstacle or a lock without a key.
#pragma once
#include <string>
#include <vector>

struct RoadTile {
    /// "coin", "QuestionStart", "lock", "finish", or an obstacle's description.
    std::string kind;
    int column = 0;
    /// 0 is the bottom row (lane 3), 2 the top one (lane 1).
    int row = 0;
};

class RoadSolver {
public:
    /// Tiles in the builder's scan order (column by column, each from the bottom up).
    explicit RoadSolver(std::vector<RoadTile> tiles);

    /// True when some sequence of lane changes from lane 2 reaches the finish line.
    bool finishable() const;

private:
    struct Box {
        float x, y, halfW, halfH;
        std::string kind;
    };
    bool hits(float carX, float carY, const Box& b) const;
    std::vector<Box> boxes_;
    float finishX_ = -1;
};
