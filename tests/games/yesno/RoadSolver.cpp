#include "games/yesno/RoadSolver.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "games/yesno/CarController.h"
#include "games/yesno/RoadTiles.h"

namespace {
constexpr float kStep = 0.1f;
// Box2D's shapes carry a thin skin; count near misses as touches.
constexpr float kSkin = 0.05f;
constexpr float kCarDrop = 0.1f; // the car's box sits a little below its middle
constexpr float kStart = -6;

bool obstacle(const std::string& kind) { return kind != "coin" && kind != "QuestionStart" && kind != "lock" && kind != "finish"; }
} // namespace

RoadSolver::RoadSolver(std::vector<RoadTile> tiles) {
    int gap = 0;
    for (const RoadTile& t : tiles) {
        // The builder's placement, relative to the builder.
        const float x = 1.3f * static_cast<float>(t.column + 1) + static_cast<float>(t.column + gap);
        const float y = 2.0f * static_cast<float>(t.row);
        if (t.kind == "QuestionStart") gap += 50;
        using T = RoadTiles;
        if (t.kind == "finish") finishX_ = finishX_ < 0 ? x : std::min(finishX_, x);
        if (t.kind == "QuestionStart" || t.kind == "finish")
            boxes_.push_back({x, y, T::kAcrossRoad.x / 2, T::kAcrossRoad.y / 2, t.kind});
        else if (t.kind == "lock")
            boxes_.push_back({x, y, T::kLockBox.x / 2, T::kLockBox.y / 2, t.kind});
        else if (obstacle(t.kind))
            boxes_.push_back({x, y, T::kObstacleBox.x / 2, T::kObstacleBox.y / 2, t.kind});
    }
    std::sort(boxes_.begin(), boxes_.end(), [](const Box& a, const Box& b) { return a.x < b.x; });
}

bool RoadSolver::hits(float carX, float carY, const Box& b) const {
    const float w = RoadTiles::kCarBox.x / 2 + b.halfW + kSkin, h = RoadTiles::kCarBox.y / 2 + b.halfH + kSkin;
    return std::fabs(carX - b.x) < w && std::fabs(carY - kCarDrop - b.y) < h;
}

bool RoadSolver::finishable() const {
    if (finishX_ < 0) return false;
    // A state: lane row, key held, and the lock the car is passing through (opened), or -1.
    using State = std::tuple<int, bool, int>;
    const int steps = static_cast<int>((finishX_ - kStart) / kStep) + 2;
    std::vector<std::set<State>> at(static_cast<std::size_t>(steps) + 40);
    at[0].insert({1, false, -1});
    // Moves the car to (x, y) in `s`; false when that touch ends the run.
    auto touch = [this](float x, float y, State& s) {
        for (int i = 0; i < static_cast<int>(boxes_.size()); ++i) {
            const Box& b = boxes_[static_cast<std::size_t>(i)];
            if (b.x > x + 4) break;
            if (b.x < x - 4 || !hits(x, y, b)) continue;
            if (b.kind == "QuestionStart") std::get<1>(s) = true;
            else if (b.kind == "lock") {
                if (std::get<2>(s) == i) continue;
                if (!std::get<1>(s)) return false;
                std::get<1>(s) = false;
                std::get<2>(s) = i;
            } else if (b.kind != "finish") {
                return false;
            }
        }
        return true;
    };
    const int changeSteps = static_cast<int>(std::lround(CarController::kLaneChangeAhead / kStep));
    for (int k = 0; k < steps; ++k) {
        const float x = kStart + kStep * static_cast<float>(k);
        for (const State& s : at[static_cast<std::size_t>(k)]) {
            if (x + RoadTiles::kCarBox.x / 2 >= finishX_ - RoadTiles::kAcrossRoad.x / 2) return true;
            const int row = std::get<0>(s);
            State cruise = s;
            if (touch(x + kStep, 2.0f * static_cast<float>(row), cruise)) at[static_cast<std::size_t>(k + 1)].insert(cruise);
            for (int to : {row - 1, row + 1}) {
                if (to < 0 || to > 2) continue;
                State change = s;
                bool alive = true;
                // Along the straight line to two units ahead in the other lane.
                for (int j = 1; j <= changeSteps * 2 && alive; ++j) {
                    const float t = static_cast<float>(j) / static_cast<float>(changeSteps * 2);
                    alive = touch(x + CarController::kLaneChangeAhead * t,
                                  2.0f * (static_cast<float>(row) + static_cast<float>(to - row) * t), change);
                }
                std::get<0>(change) = to;
                if (alive) at[static_cast<std::size_t>(k + changeSteps)].insert(change);
            }
        }
    }
    return false;
}
