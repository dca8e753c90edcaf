// The road solver: the builder's placement, the car's touches, and a search over lanes by x.
#include "games/yesno/RoadSolver.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "games/yesno/CarController.h"
#include "games/yesno/RoadTiles.h"
#include "games/yesno/YesNoGameLayout.h"

namespace {
constexpr float kStep = 0.1f;
// Box2D's shapes carry a thin skin; count near misses as touches.
constexpr float kSkin = 0.05f;
constexpr float kCarDrop = 0.1f; // the car's box sits a little below its middle

bool obstacle(const std::string& kind) { return kind != "coin" && kind != "QuestionStart" && kind != "lock" && kind != "finish"; }
} // namespace

float RoadSolver::startOnMap() { return YesNoGameLayout::kCarStartX - YesNoGameLayout::kRoadStartX; }

RoadSolver::RoadSolver(const std::vector<RoadTile>& tiles) : carX_(startOnMap()), carRow_(1) {
    int gap = 0;
    for (const RoadTile& t : tiles) {
        // The builder's placement, relative to the builder.
        const float x = 1.3f * static_cast<float>(t.column + 1) + static_cast<float>(t.column + gap);
        const float y = 2.0f * static_cast<float>(t.row);
        if (t.kind == "QuestionStart") {
            gap += 50;
            questionGaps_ += 50;
        }
        using T = RoadTiles;
        if (t.kind == "QuestionStart" || t.kind == "finish")
            boxes_.push_back({t.kind, x, y, T::kAcrossRoad.x / 2, T::kAcrossRoad.y / 2});
        else if (t.kind == "lock")
            boxes_.push_back({t.kind, x, y, T::kLockBox.x / 2, T::kLockBox.y / 2});
        else if (obstacle(t.kind))
            boxes_.push_back({t.kind, x, y, T::kObstacleBox.x / 2, T::kObstacleBox.y / 2});
    }
    std::sort(boxes_.begin(), boxes_.end(), [](const RoadBox& a, const RoadBox& b) { return a.x < b.x; });
    for (const RoadBox& b : boxes_)
        if (b.kind == "finish" && finishX_ < 0) finishX_ = b.x;
}

RoadSolver::RoadSolver(std::vector<RoadBox> boxes, float carX, int carRow)
    : boxes_(std::move(boxes)), carX_(carX), carRow_(carRow) {
    std::sort(boxes_.begin(), boxes_.end(), [](const RoadBox& a, const RoadBox& b) { return a.x < b.x; });
    for (const RoadBox& b : boxes_)
        if (b.kind == "finish" && finishX_ < 0) finishX_ = b.x;
}

bool RoadSolver::hits(float carX, float carY, const RoadBox& b, float margin) const {
    const float wider = b.kind == "QuestionStart" || b.kind == "finish" ? 0 : margin;
    const float w = RoadTiles::kCarBox.x / 2 + b.halfW + kSkin + wider, h = RoadTiles::kCarBox.y / 2 + b.halfH + kSkin;
    return std::fabs(carX - b.x) < w && std::fabs(carY - kCarDrop - b.y) < h;
}

std::optional<std::vector<LaneChange>> RoadSolver::plan(float margin) const {
    if (finishX_ < 0) return std::nullopt;
    // A state: lane row, key held, and a piece of the gate the car is passing through (opened),
    // or -1.
    using State = std::tuple<int, bool, int>;
    struct Came {
        int step;
        State from;
        int row; // the row steered to, or -1 for cruising on
        int changes;
    };
    // Of two ways to the same state, the one with fewer lane changes: steps only lead forward,
    // so a state's count is final when its step comes.
    auto reach = [](std::map<State, Came>& states, const State& s, const Came& came) {
        auto [it, added] = states.emplace(s, came);
        if (!added && came.changes < it->second.changes) it->second = came;
    };
    const int changeSteps = static_cast<int>(std::lround(CarController::kLaneChangeAhead / kStep));
    const int steps = static_cast<int>((finishX_ - carX_) / kStep) + 2;
    std::vector<std::map<State, Came>> at(static_cast<std::size_t>(steps + changeSteps + 1));
    at[0].emplace(State{carRow_, false, -1}, Came{-1, {}, -1, 0});
    // Moves the car to (x, y) in `s`; false when that touch ends the run.
    auto touch = [this, margin](float x, float y, State& s) {
        for (int i = 0; i < static_cast<int>(boxes_.size()); ++i) {
            const RoadBox& b = boxes_[static_cast<std::size_t>(i)];
            if (b.x > x + 4) break;
            if (b.x < x - 4 || !hits(x, y, b, margin)) continue;
            if (b.kind == "QuestionStart") std::get<1>(s) = true;
            else if (b.kind == "lock") {
                // The key opens the whole gate: every piece at the place of the one opened.
                if (const int opened = std::get<2>(s); opened >= 0 && std::fabs(boxes_[static_cast<std::size_t>(opened)].x - b.x) < 0.5f)
                    continue;
                if (!std::get<1>(s)) return false;
                std::get<1>(s) = false;
                std::get<2>(s) = i;
            } else if (b.kind != "finish") {
                return false;
            }
        }
        return true;
    };
    for (int k = 0; k < steps; ++k) {
        const float x = carX_ + kStep * static_cast<float>(k);
        const auto& here = at[static_cast<std::size_t>(k)];
        if (!here.empty() && x + RoadTiles::kCarBox.x / 2 >= finishX_ - RoadTiles::kAcrossRoad.x / 2) {
            auto best = std::min_element(here.begin(), here.end(),
                                         [](const auto& a, const auto& b) { return a.second.changes < b.second.changes; });
            std::vector<LaneChange> changes;
            for (std::pair<int, State> node{k, best->first}; node.first > 0;) {
                const Came& c = at[static_cast<std::size_t>(node.first)].at(node.second);
                if (c.row >= 0) changes.push_back({carX_ + kStep * static_cast<float>(c.step), c.row});
                node = {c.step, c.from};
            }
            std::reverse(changes.begin(), changes.end());
            return changes;
        }
        for (const auto& [s, came] : here) {
            const int row = std::get<0>(s);
            State cruise = s;
            if (touch(x + kStep, 2.0f * static_cast<float>(row), cruise))
                reach(at[static_cast<std::size_t>(k + 1)], cruise, Came{k, s, -1, came.changes});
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
                if (alive) reach(at[static_cast<std::size_t>(k + changeSteps)], change, Came{k, s, to, came.changes + 1});
            }
        }
    }
    return std::nullopt;
}

std::optional<RoadDifficulty> RoadSolver::difficulty(float sightAhead, float margin) const {
    const auto changes = plan(margin);
    if (!changes) return std::nullopt;
    RoadDifficulty d;
    const float seconds = (finishX_ - carX_ - questionGaps_) / CarController::kCruiseSpeed;
    d.changesPerSecond = static_cast<float>(changes->size()) / seconds;
    d.shortestWarning = seconds;
    int row = carRow_;
    float inLaneFrom = carX_; // where the car came into the lane it drives in
    const float carHalf = RoadTiles::kCarBox.x / 2;
    for (const LaneChange& c : *changes) {
        // A change that goes on from the end of the last one passes through a lane: one move.
        const bool goesOn = c.x - inLaneFrom < 0.05f && c.x > carX_;
        if (!goesOn)
            for (const RoadBox& b : boxes_) {
                if (!obstacle(b.kind) || b.y != 2.0f * static_cast<float>(row) || b.x <= c.x) continue;
                // The first obstacle ahead in the lane the car leaves is what it steers round.
                const float touch = b.x - b.halfW - carHalf;
                const float seen = std::max(b.x - b.halfW - sightAhead, inLaneFrom);
                d.shortestWarning = std::min(d.shortestWarning, (touch - seen) / CarController::kCruiseSpeed);
                break;
            }
        row = c.row;
        inLaneFrom = c.x + CarController::kLaneChangeAhead;
    }
    return d;
}
