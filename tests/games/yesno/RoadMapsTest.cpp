// Every shipped road map: it reads, says what its text source says, gives the car a clear
// run-up, and can be finished: a question before every gate, never all three lanes blocked,
// coins, one finish, and some lane sequence that gets through without split-second timing.
// Later maps are longer and hold more obstacles; the maps' difficulty order is the measured one,
// and on the two easiest every obstacle to steer round is in sight two seconds ahead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Paths.h"
#include "engine/render/PixelMap.h"
#include "games/yesno/CarController.h"
#include "games/yesno/RoadSolver.h"
#include "games/yesno/RoadTiles.h"
#include "games/yesno/YesNoGameLayout.h"
#include "games/yesno/YesNoLevelGenerator.h"

namespace {
const std::map<char, std::string> kKinds = {{'c', "coin"}, {'o', "cone"},          {'r', "rock"},  {'b', "barrier"},
                                            {'?', "QuestionStart"}, {'L', "lock"}, {'F', "finish"}};

// The plan allows for a lane change 0.15 s early or late at cruising speed.
constexpr float kPlanMargin = 0.15f * CarController::kCruiseSpeed;

bool isObstacle(const std::string& kind) { return kind == "cone" || kind == "rock" || kind == "barrier"; }

struct ShippedMap {
    int number = 0;
    int width = 0;
    /// [column][row], row 0 the bottom; "" where empty.
    std::vector<std::vector<std::string>> kinds;
    std::vector<RoadTile> tiles;
    int count(const std::string& kind) const {
        int n = 0;
        for (const RoadTile& t : tiles) n += t.kind == kind;
        return n;
    }
    int obstacles() const {
        int n = 0;
        for (const RoadTile& t : tiles) n += isObstacle(t.kind);
        return n;
    }
};

/// Reads map `n` as the builder does, through the game's colour table.
ShippedMap readMap(int n) {
    ShippedMap m;
    m.number = n;
    const std::string file = eng::Paths::asset("YesNoLevels/level_" + std::to_string(n) + ".png");
    std::string why;
    eng::PixelMap pixels = eng::PixelMap::load(file, &why);
    EXPECT_FALSE(pixels.empty()) << file << ": " << why;
    m.width = pixels.width();
    EXPECT_EQ(pixels.height(), 3) << file;
    const auto table = RoadTiles::colorTable();
    m.kinds.assign(static_cast<std::size_t>(m.width), std::vector<std::string>(3));
    for (int x = 0; x < pixels.width(); ++x)
        for (int y = 0; y < pixels.height() && y < 3; ++y) {
            const eng::Color c = pixels.pixel(x, y);
            if (c.a == 0) continue;
            int matches = 0;
            for (const ColorToTemplate& row : table)
                if (YesNoLevelGenerator::Matches(row.color, ColorF::of(c))) {
                    m.kinds[x][y] = row.Description;
                    ++matches;
                }
            EXPECT_EQ(matches, 1) << file << " pixel " << x << "," << y;
            if (!m.kinds[x][y].empty()) m.tiles.push_back({m.kinds[x][y], x, y});
        }
    return m;
}

/// The map's text source, top row first, notes left out.
std::vector<std::string> sourceOf(int n) {
    std::ifstream in(std::string(NUMZO_SOURCE_DIR) + "/tools/road_maps/level_" + std::to_string(n) + ".txt");
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') rows.push_back(line);
    return rows;
}

class RoadMapsTest : public ::testing::TestWithParam<int> {};

TEST_P(RoadMapsTest, ThePictureSaysWhatItsTextSourceSays) {
    const ShippedMap m = readMap(GetParam());
    const auto rows = sourceOf(GetParam());
    ASSERT_EQ(rows.size(), 3u) << "run tools/make_road_maps.py after changing a map";
    for (int r = 0; r < 3; ++r) {
        ASSERT_EQ(static_cast<int>(rows[r].size()), m.width);
        for (int x = 0; x < m.width; ++x) {
            const char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)];
            const std::string want = ch == '.' ? "" : kKinds.at(ch);
            EXPECT_EQ(m.kinds[x][2 - r], want) << "row " << r + 1 << " column " << x + 1;
        }
    }
}

TEST_P(RoadMapsTest, ItCanBeFinished) {
    const ShippedMap m = readMap(GetParam());
    EXPECT_EQ(m.count("finish"), 1);
    EXPECT_GT(m.count("coin"), 0);
    EXPECT_EQ(m.count("QuestionStart"), 5) << "five statements empty the progress bar";
    bool keyComing = false;
    for (int x = 0; x < m.width; ++x) {
        const auto& col = m.kinds[x];
        int blocked = 0, locks = 0;
        for (const std::string& k : col) {
            blocked += isObstacle(k);
            locks += k == "lock";
        }
        EXPECT_LT(blocked, 3) << "column " << x + 1 << " is closed";
        for (const char* across : {"QuestionStart", "finish"})
            for (int y = 0; y < 3; ++y)
                if (col[y] == across) {
                    EXPECT_EQ(y, 1) << across << " in column " << x + 1 << " stands in the middle lane";
                    EXPECT_TRUE(col[0].empty() && col[2].empty()) << across << " alone in column " << x + 1;
                }
        if (col[1] == "QuestionStart") keyComing = true;
        if (locks > 0) {
            EXPECT_TRUE(keyComing) << "no question before the gate in column " << x + 1;
            keyComing = false;
        }
    }
    // With room to spare: every lane change may come 0.15 s early or late at cruising speed.
    EXPECT_TRUE(RoadSolver(m.tiles).plan(kPlanMargin)) << "map " << GetParam();
}

TEST_P(RoadMapsTest, TheCarHasAClearRunUpBeforeAnythingToSteerRoundOrAnswer) {
    // About three seconds of cruising with nothing in any lane while the child finds the
    // buttons, and longer still before anything stands in the lane the car starts in.
    constexpr float kClearSeconds = 3, kStartLaneSeconds = 4.5f;
    const RoadSolver road(readMap(GetParam()).tiles);
    const float front = road.carX() + RoadTiles::kCarBox.x / 2;
    bool seen = false;
    for (const RoadBox& b : road.boxes()) {
        if (b.kind == "finish") continue;
        seen = true;
        const float seconds = (b.x - b.halfW - front) / CarController::kCruiseSpeed;
        EXPECT_GE(seconds, kClearSeconds) << b.kind << " at x " << b.x << ", row " << b.y / 2;
        if (b.kind != "QuestionStart" && b.y == 2.0f) {
            EXPECT_GE(seconds, kStartLaneSeconds) << b.kind << " in the start lane at x " << b.x;
        }
    }
    EXPECT_TRUE(seen);
}

RoadDifficulty difficultyOf(int map) {
    static std::map<int, RoadDifficulty> measured; // a plan takes a while
    if (!measured.count(map))
        measured[map] = RoadSolver(readMap(map).tiles).difficulty(YesNoGameLayout::kSightAhead, kPlanMargin).value();
    return measured[map];
}

TEST_P(RoadMapsTest, OnTheTwoEasiestMapsEveryObstacleToSteerRoundIsInSightTwoSecondsAhead) {
    const int* easiest = YesNoLevelGenerator::kMapsByDifficulty;
    if (GetParam() != easiest[0] && GetParam() != easiest[1]) GTEST_SKIP() << "not one of the two easiest";
    EXPECT_GE(difficultyOf(GetParam()).shortestWarning, 2.0f) << "map " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(EveryMap, RoadMapsTest, ::testing::Range(1, YesNoLevelGenerator::kMapCount + 1));

TEST(RoadMapsOrderTest, TheMapsStandFromEasiestToHardestAsMeasured) {
    // Lane changes per second first; within 0.02 of each other, the shorter warning is harder.
    constexpr float kSameRate = 0.02f;
    const int* order = YesNoLevelGenerator::kMapsByDifficulty;
    std::vector<int> seen(order, order + YesNoLevelGenerator::kMapCount);
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6})) << "every map once";
    for (int map : seen) {
        const RoadDifficulty d = difficultyOf(map);
        std::printf("road map %d: %.2f lane changes a second, shortest warning %.2f s\n", map, d.changesPerSecond,
                    d.shortestWarning);
    }
    for (int i = 1; i < YesNoLevelGenerator::kMapCount; ++i) {
        const RoadDifficulty easier = difficultyOf(order[i - 1]), harder = difficultyOf(order[i]);
        const std::string maps = "map " + std::to_string(order[i - 1]) + " (" + std::to_string(easier.changesPerSecond) +
                                 " changes/s, warning " + std::to_string(easier.shortestWarning) + " s) before map " +
                                 std::to_string(order[i]) + " (" + std::to_string(harder.changesPerSecond) + ", " +
                                 std::to_string(harder.shortestWarning) + " s)";
        EXPECT_GE(harder.changesPerSecond, easier.changesPerSecond - kSameRate) << maps;
        if (std::fabs(harder.changesPerSecond - easier.changesPerSecond) <= kSameRate) {
            EXPECT_LE(harder.shortestWarning, easier.shortestWarning) << maps;
        }
    }
}

TEST(RoadMapsOrderTest, LaterMapsAreLongerAndHoldMoreObstacles) {
    for (int n = 2; n <= YesNoLevelGenerator::kMapCount; ++n) {
        const ShippedMap before = readMap(n - 1), now = readMap(n);
        EXPECT_GT(now.width, before.width) << "map " << n;
        EXPECT_GT(now.obstacles(), before.obstacles()) << "map " << n;
    }
}

TEST(RoadSolverTest, ARoadClosedByObstaclesOrAGateWithoutAQuestionCannotBeFinished) {
    auto tile = [](const char* kind, int column, int row) { return RoadTile{kind, column, row}; };
    const std::vector<RoadTile> open = {tile("rock", 3, 1), tile("finish", 8, 1)};
    EXPECT_TRUE(RoadSolver(open).finishable());
    // A wall of two lanes and then the third, too close to change lanes between them.
    const std::vector<RoadTile> wall = {tile("rock", 3, 0), tile("rock", 3, 1), tile("rock", 4, 1), tile("rock", 4, 2),
                                        tile("finish", 8, 1)};
    EXPECT_FALSE(RoadSolver(wall).finishable());
    const std::vector<RoadTile> gate = {tile("lock", 3, 0), tile("lock", 3, 1), tile("lock", 3, 2), tile("finish", 8, 1)};
    EXPECT_FALSE(RoadSolver(gate).finishable());
    std::vector<RoadTile> asked = {tile("QuestionStart", 1, 1)};
    asked.insert(asked.end(), gate.begin(), gate.end());
    EXPECT_TRUE(RoadSolver(asked).finishable());
    // Past a wall in the top lane, a rock in the middle, then a wall over the top two lanes: two
    // lane changes squeezed in between, which only a car timed to a fraction of a frame makes.
    const std::vector<RoadTile> squeeze = {tile("rock", 3, 0), tile("rock", 3, 1), tile("rock", 5, 1),
                                           tile("rock", 7, 1), tile("rock", 7, 2), tile("finish", 12, 1)};
    EXPECT_TRUE(RoadSolver(squeeze).finishable());
    EXPECT_FALSE(RoadSolver(squeeze).plan(0.1f));
}

TEST(RoadSolverTest, ThePlanSteersRoundWhatBlocksTheLaneWithTheFewestChanges) {
    const RoadSolver road({{"rock", 3, 1}, {"rock", 6, 0}, {"finish", 10, 1}});
    const auto plan = road.plan(0.5f);
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->size(), 1u) << "up once, round the rock and over the one below";
    EXPECT_EQ(plan->front().row, 2);
    const RoadBox& rock = road.boxes().front();
    EXPECT_LT(plan->front().x + RoadTiles::kCarBox.x / 2, rock.x - rock.halfW) << "on its way up before the rock";
    EXPECT_TRUE(RoadSolver({{"finish", 10, 1}}).plan()->empty());
}
} // namespace
