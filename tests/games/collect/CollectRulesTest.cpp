// The collect game's level rules without a scene: how many kinds a level uses and how hard a
// launch pushes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/Random.h"
#include "games/collect/CollectGameManager.h"
#include "games/collect/CollectKinds.h"

namespace {

TEST(CollectRulesTest, KindsPerLevel) {
    struct Case {
        int level, kinds, expected;
    };
    const Case cases[] = {
        {1, 24, 4},  {3, 24, 4},   {4, 24, 4},  {5, 24, 5},  {7, 24, 7},   {24, 24, 24},
        {50, 24, 24}, {100, 24, 24}, {50, 12, 12}, {28, 28, 28}, {100, 28, 28},
        // Fewer than four kinds listed: the first levels use those there are.
        {1, 3, 3},   {2, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CollectGameManager::RandomLength(c.level, c.kinds), c.expected)
            << "level " << c.level << " with " << c.kinds << " kinds";
}

TEST(CollectRulesTest, LaunchPushStaysWithinTheLevelsBound) {
    struct Case {
        int level;
        float bound;
    };
    for (const Case c : {Case{1, 1.05f}, Case{100, 6.0f}}) {
        eng::Random::seed(3);
        float lowest = 0, highest = 0;
        for (int i = 0; i < 4000; ++i) {
            const eng::Vec2 push = CollectGameManager::LaunchImpulse(c.level);
            ASSERT_EQ(push.x, 5.0f);
            ASSERT_LE(push.y, c.bound) << "level " << c.level;
            ASSERT_GE(push.y, -c.bound) << "level " << c.level;
            lowest = std::min(lowest, push.y);
            highest = std::max(highest, push.y);
        }
        // Both ways, and close to the bound: the range is used, not just its middle.
        EXPECT_GT(highest, 0.9f * c.bound) << "level " << c.level;
        EXPECT_LT(lowest, -0.9f * c.bound) << "level " << c.level;
    }
}

TEST(CollectRulesTest, TheKindsAreManyDistinctAndTheirPicturesExist) {
    const auto models = CollectKinds::models();
    ASSERT_GE(models.size(), 24u);
    for (std::size_t i = 0; i < models.size(); ++i) {
        EXPECT_EQ(models[i].Id, static_cast<int>(i));
        EXPECT_FALSE(models[i].Name.empty());
        EXPECT_EQ(models[i].GameObj.name, "Item_" + models[i].Sprite.substr(std::string("Sprites/").size()));
        EXPECT_TRUE(std::filesystem::exists(std::string(NUMZO_SOURCE_DIR) + "/assets/" + models[i].Sprite + ".png"))
            << models[i].Sprite;
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(models[i].Sprite, models[j].Sprite);
    }
}

} // namespace
