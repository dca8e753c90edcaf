// The road builder on small fixture maps: where each pixel's tiles go, the question gap, the
// colour tolerance, the coin count, when it builds at all, which maps a level draws, and maps it
// cannot read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/render/PixelMap.h"
#include "games/yesno/YesNoLevelGenerator.h"
#include "kit/SceneSetup.h"
#include "kit/ScreenEdgeColliders.h"
#include "support/RunGame.h"

using eng::Color;
using eng::Vec2;

namespace {
// Pixel colours for the small maps; SetUp ties each one to a template through row().
constexpr Color kCoin = Color::hex(0xFFD700);
constexpr Color kStone = Color::hex(0x808080);
constexpr Color kAsk = Color::hex(0x0000FF);

/// A template whose instances are named `name`.
eng::Template named(const std::string& name) { return eng::Template{name, [](eng::GameObject&) {}}; }

// The template's name and the description are the same text, so a tile's name tells which row made
// it.
ColorToTemplate row(Color c, const std::string& description) {
    return {.color = ColorF::of(c), .templateObject = named(description), .Description = description};
}

struct Pixel {
    int x, y;
    Color color;
};

/// A transparent map of `w` x `h` with the given pixels set.
eng::PixelMap mapOf(int w, int h, const std::vector<Pixel>& set) {
    // Pixels are stored row by row from the bottom: in a map 4 wide, (3, 1) is at index 1 * 4 + 3
    // = 7. The index is not checked, so callers must keep x below `w` and y below `h`.
    std::vector<Color> pixels(static_cast<std::size_t>(w) * h, Color{0, 0, 0, 0});
    for (const Pixel& p : set) pixels[static_cast<std::size_t>(p.y) * w + p.x] = p.color;
    return eng::PixelMap(w, h, pixels);
}

class YesNoLevelGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Random::seed(3);
        YesNoLevelGenerator::coinCount = -1;
        engine = std::make_unique<eng::Engine>();
        // The game's scene numbers: 6 is the road game, 10 the loading screen, 3 another game.
        for (auto [name, index] : {std::pair{"YesNo", 6}, std::pair{"Loading", 10}, std::pair{"Other", 3}, std::pair{"Level", 1}})
            engine->scenes().registerScene(name, index, [this](eng::Scene& scene) {
                SceneSetup::camera(scene);
                eng::GameObject& o = scene.createObject("Builder");
                auto& b = o.addComponent<YesNoLevelGenerator>();
                b.colorMappings = {row(kCoin, "coin"), row(kStone, "stone"), row(kAsk, "QuestionStart")};
                b.MapFolder = mapFolder;
                b.enabled = autoBuild;
            });
    }

    /// Loads `scene` and returns its builder, not started.
    YesNoLevelGenerator& builderIn(const std::string& scene) {
        engine->scenes().loadScene(scene);
        engine->step(1.0f / 60);
        return *engine->find("Builder")->getComponent<YesNoLevelGenerator>();
    }

    /// Builds `map` with a builder standing at the origin; returns the tiles' names and places.
    std::vector<std::pair<std::string, Vec2>> build(const eng::PixelMap& map) {
        // Loaded disabled, so the builder adds nothing of its own and the tiles found are those of
        // `map` alone. Each call loads the scene afresh, which keeps tiles from an earlier build
        // out of the list.
        autoBuild = false;
        YesNoLevelGenerator& b = builderIn("Other");
        autoBuild = true;
        YesNoLevelGenerator::coinCount = 0; // as a start does
        b.map = map;
        b.GenerateLevel();
        std::vector<std::pair<std::string, Vec2>> out;
        for (auto& tile : b.gameObject().children()) out.emplace_back(tile->name, tile->position());
        return out;
    }

    std::unique_ptr<eng::Engine> engine;
    std::string mapFolder;
    bool autoBuild = true;
};

void expectNear(Vec2 got, Vec2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
}

TEST_F(YesNoLevelGeneratorTest, PixelsLieInColumnsTwoPointThreeAndRowsTwoApart) {
    struct Case {
        int x, y;
        Vec2 at;
    };
    // The expected place is x = 1.3 * (column + 1) + column and y = 2 * row + 0.7. Pixel (3, 1)
    // gives 5.2 + 3 = 8.2 and 2.7.
    const Case cases[] = {{0, 0, {1.3f, 0.7f}}, {1, 0, {3.6f, 0.7f}}, {0, 2, {1.3f, 4.7f}}, {3, 1, {8.2f, 2.7f}}};
    for (const Case& c : cases) {
        auto tiles = build(mapOf(4, 3, {{c.x, c.y, kStone}}));
        ASSERT_EQ(tiles.size(), 1u) << c.x << "," << c.y;
        expectNear(tiles[0].second, c.at, "pixel " + std::to_string(c.x) + "," + std::to_string(c.y));
    }
}

TEST_F(YesNoLevelGeneratorTest, AQuestionShiftsWhatFollowsItInScanOrderByFifty) {
    // The pixels are listed out of order on purpose or not to no effect: they are first written
    // into the map, and the tiles come out in the builder's scan order.
    auto tiles = build(mapOf(6, 3, {{4, 0, kStone}, {4, 1, kAsk}, {4, 2, kStone}, {5, 0, kStone}, {3, 2, kStone}}));
    ASSERT_EQ(tiles.size(), 5u);
    // Scan order: column 3, then column 4 from the bottom up, then column 5.
    expectNear(tiles[0].second, {8.2f, 4.7f}, "(3, 2): before it");
    expectNear(tiles[1].second, {6.5f + 4, 0.7f}, "(4, 0): below it");
    expectNear(tiles[2].second, {6.5f + 4, 2.7f}, "(4, 1): the trigger itself");
    // The gap counts only after the trigger has been placed, so column 4 is split: rows 0 and 1
    // stand at 10.5, row 2 at 60.5.
    expectNear(tiles[3].second, {6.5f + 4 + 50, 4.7f}, "(4, 2): above it");
    expectNear(tiles[4].second, {7.8f + 5 + 50, 0.7f}, "(5, 0): the next column");
}

TEST_F(YesNoLevelGeneratorTest, AColourMatchesWithinTwoStepsOfTwoHundredFiftyFiveAndAlphaZeroIsEmpty) {
    struct Case {
        Color pixel;
        std::size_t tiles;
        const char* what;
    };
    // The near misses change one channel of the stone's grey at a time: 0x82 and 0x7E are 2 steps
    // away and match, 0x83 and alpha 252 are 3 away and do not. Alpha is compared like the
    // colours.
    const Case cases[] = {
        {Color{0x80, 0x80, 0x80}, 1, "exact"},
        {Color{0x82, 0x80, 0x80}, 1, "red 2 steps up"},
        {Color{0x80, 0x7E, 0x80}, 1, "green 2 steps down"},
        {Color{0x80, 0x80, 0x83}, 0, "blue 3 steps up"},
        {Color{0x80, 0x80, 0x80, 252}, 0, "alpha 3 steps down"},
        {Color{0x80, 0x80, 0x80, 0}, 0, "the table's colour, fully transparent"},
        {Color{0x12, 0x34, 0x56}, 0, "no row"},
    };
    for (const Case& c : cases) EXPECT_EQ(build(mapOf(1, 1, {{0, 0, c.pixel}})).size(), c.tiles) << c.what;
}

TEST_F(YesNoLevelGeneratorTest, EveryMatchingRowMakesItsTileSoARowListedTwiceMakesTwo) {
    autoBuild = false;
    YesNoLevelGenerator& b = builderIn("Other");
    autoBuild = true;
    // SetUp has already listed a stone row, so this one makes the same colour match twice.
    b.colorMappings.push_back(row(kStone, "stone"));
    b.map = mapOf(2, 1, {{1, 0, kStone}});
    b.GenerateLevel();
    ASSERT_EQ(b.gameObject().childCount(), 2);
    EXPECT_EQ(b.gameObject().child(0)->position(), b.gameObject().child(1)->position());
}

TEST_F(YesNoLevelGeneratorTest, CoinCountCountsCoinTilesAndStartsAgainAtEachBuild) {
    std::vector<Pixel> coins;
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 2; ++y) coins.push_back({x, y, kCoin});
    // Ten columns with two coins each make 20; the third row stays transparent and adds nothing.
    build(mapOf(10, 3, coins));
    EXPECT_EQ(YesNoLevelGenerator::coinCount, 20);

    // A builder that starts resets the count even where it builds nothing.
    builderIn("Other");
    EXPECT_EQ(YesNoLevelGenerator::coinCount, 0);
}

TEST_F(YesNoLevelGeneratorTest, ItBuildsOnlyWhenTheRoadGameOrTheLoadingScreenIsTheActiveScene) {
    for (auto [scene, builds] : {std::pair{"YesNo", true}, std::pair{"Loading", true}, std::pair{"Other", false}}) {
        YesNoLevelGenerator& b = builderIn(scene);
        engine->step(1.0f / 60);
        EXPECT_EQ(b.gameObject().childCount() > 0, builds) << scene;
        // `mapNumber` stays 0 until a map has been read, so this also shows that the inactive case
        // did not even load one.
        EXPECT_EQ(b.mapNumber != 0, builds) << scene;
    }
}

TEST_F(YesNoLevelGeneratorTest, TheBuiltRoadStandsFourUnitsAboveTheScreensBottom) {
    YesNoLevelGenerator& b = builderIn("YesNo");
    // The default camera shows y from -9.6 to 9.6; the measured bottom is raised by 2.
    EXPECT_NEAR(ScreenEdgeColliders::bottomLeft.y, -7.6f, 1e-4f);
    // The raised bottom of -7.6 plus 2 gives -5.6, which is 4 above the screen's edge at -9.6.
    EXPECT_NEAR(b.gameObject().position().y, -5.6f, 1e-4f);
    // With no tiles the loop below would pass without checking anything.
    ASSERT_GT(b.gameObject().childCount(), 0);
    for (auto& tile : b.gameObject().children()) {
        // Undoes the placement to get the row back: a tile of row 1 stands at -5.6 + 2.7 = -2.9,
        // and (-2.9 + 4.9) / 2 = 1. Had it stayed at 2.7 when the builder moved, the result would
        // be 3.8, not a whole number.
        const float row = (tile->position().y + 5.6f - 0.7f) / 2;
        EXPECT_NEAR(row, std::round(row), 1e-4f) << tile->name << " moved with the builder";
    }
}

TEST(YesNoMapDrawTest, LowLevelsDrawTheEasiestMapsAndEveryMapIsInPlayByLevelSixty) {
    struct Case {
        int level;
        std::set<int> maps;
    };
    const Case cases[] = {
        {1, {1, 2}},          {20, {1, 2}},          {21, {1, 2, 3}},          {30, {1, 2, 3}},
        {31, {1, 2, 3, 4}},   {41, {1, 2, 3, 4, 6}}, {51, {1, 2, 3, 4, 5, 6}}, {60, {1, 2, 3, 4, 5, 6}},
        {100, {1, 2, 3, 4, 5, 6}},
    };
    eng::Random::seed(5);
    for (const Case& c : cases) {
        std::set<int> drawn;
        for (int i = 0; i < 300; ++i) drawn.insert(YesNoLevelGenerator::drawMap(c.level));
        EXPECT_EQ(drawn, c.maps) << "level " << c.level;
    }
}

TEST_F(YesNoLevelGeneratorTest, ToRGBHexWritesClampedBytesWithTheFractionDropped) {
    struct Case {
        ColorF c;
        const char* hex;
    };
    // 0.5 * 255 = 127.5 becomes 7F, where rounding up would give 80, and 0.999 * 255 = 254.7
    // becomes FE. -1 and 2 are clamped to 00 and FF, and alpha is not written.
    const Case cases[] = {{{1, 0.5f, 0, 1}, "#FF7F00"}, {{-1, 2, 0.999f, 0}, "#00FFFE"}, {{0.2f, 0.4f, 0.6f, 1}, "#336699"}};
    for (const Case& c : cases) EXPECT_EQ(YesNoLevelGenerator::ToRGBHex(c.c), c.hex);
}

class UnreadableMapsTest : public YesNoLevelGeneratorTest {
protected:
    void SetUp() override {
        // The base registers the scenes first; they read `mapFolder` only on loading, so setting
        // it afterwards is early enough.
        YesNoLevelGeneratorTest::SetUp();
        mapFolder = freshTempDir("roadmaps");
        std::filesystem::create_directories(mapFolder + "/YesNoLevels");
    }
    void TearDown() override { std::filesystem::remove_all(mapFolder); }

    std::string file(int n) const { return mapFolder + "/YesNoLevels/level_" + std::to_string(n) + ".png"; }

    // `format` decides whether the picture has an alpha channel. The fill is the stone's grey, so
    // in a usable map each pixel becomes one tile.
    void save(int n, Uint32 format, int w = 3, int h = 3) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0x80, 0x80, 0x80, 0xFF));
        ASSERT_EQ(IMG_SavePNG(s, file(n).c_str()), 0);
        SDL_FreeSurface(s);
    }
};

TEST_F(UnreadableMapsTest, EachUnusableMapIsLoggedOnceByNameAndTheNextUsableOneIsRead) {
    // 1 missing, 2 not a picture, 3 without alpha, 4 of zero size; 5 is usable.
    std::ofstream(file(2)) << "not a picture";
    save(3, SDL_PIXELFORMAT_RGB24);
    std::ofstream(file(4)) << "";
    save(5, SDL_PIXELFORMAT_RGBA32);
    // In this scene the builder loads no map by itself, so the errors counted below come from the
    // loadMap() calls alone.
    YesNoLevelGenerator& b = builderIn("Other");
    eng::LogCapture log;
    auto errors = [&log] {
        int n = 0;
        for (auto& l : log.lines()) n += l.level == eng::Log::Level::Error;
        return n;
    };
    // Starts at 1 and moves on past each map it cannot use, logging one error for each of 1 to 4,
    // until 5 loads.
    ASSERT_TRUE(b.loadMap(1));
    EXPECT_EQ(b.mapNumber, 5);
    EXPECT_EQ(errors(), 4);
    // The empty file gets the same reason as the text file, since neither can be decoded as a
    // picture.
    const char* reasons[] = {"no such file", "not a picture", "no alpha channel", "not a picture"};
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(log.contains("Road map " + file(n) + " cannot be used (" + reasons[n - 1])) << "map " << n;
    b.GenerateLevel();
    EXPECT_EQ(b.gameObject().childCount(), 9) << "a 3 x 3 map of stones";

    // After the last map comes the first.
    log.clear();
    // Map 6 is missing, then the search wraps round to 1 and fails on 1 to 4 again before it
    // reaches 5, which makes five errors.
    ASSERT_TRUE(b.loadMap(6));
    EXPECT_EQ(b.mapNumber, 5);
    EXPECT_EQ(errors(), 5);
}

TEST_F(UnreadableMapsTest, WithNoReadableMapTheGameGoesBackToTheLevelMap) {
    // The only file present lacks an alpha channel and the other numbers have no file, so the
    // search runs through all maps without success.
    save(1, SDL_PIXELFORMAT_RGB24);
    // Capturing begins before the scene loads, as the builder looks for its map without being
    // asked.
    eng::LogCapture log;
    builderIn("YesNo");
    engine->step(1.0f / 60);
    EXPECT_TRUE(log.contains("No road map can be read; back to the level map"));
    ASSERT_NE(engine->scenes().activeScene(), nullptr);
    EXPECT_EQ(engine->scenes().activeScene()->name(), "Level");
}

TEST(PixelMapTest, ReadsRowsFromTheBottomAndRefusesWhatItCannotUse) {
    const std::string dir = freshTempDir("pixelmap");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 3, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    // SDL counts rows from the top and PixelMap from the bottom, so y = 0 in a picture 3 high is
    // read back as row 2.
    SDL_Rect topLeft{0, 0, 1, 1};
    SDL_FillRect(s, &topLeft, SDL_MapRGBA(s->format, 10, 20, 30, 255));
    IMG_SavePNG(s, (dir + "/m.png").c_str());
    SDL_FreeSurface(s);

    std::string why;
    eng::PixelMap m = eng::PixelMap::load(dir + "/m.png", &why);
    ASSERT_FALSE(m.empty()) << why;
    EXPECT_EQ(m.width(), 2);
    EXPECT_EQ(m.height(), 3);
    EXPECT_EQ(m.pixel(0, 2), (Color{10, 20, 30, 255})) << "the picture's top-left is row 2 from the bottom";
    EXPECT_EQ(m.pixel(0, 0).a, 0);
    // A position outside the 2 x 3 map reads as transparent, the same as an empty pixel.
    EXPECT_EQ(m.pixel(5, 5).a, 0) << "outside the map";

    // A failed load returns an empty map and puts the reason into `why`.
    EXPECT_TRUE(eng::PixelMap::load(dir + "/none.png", &why).empty());
    EXPECT_EQ(why, "no such file");
    std::filesystem::remove_all(dir);
}
} // namespace
