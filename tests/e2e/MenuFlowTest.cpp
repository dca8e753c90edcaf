// The game binary on a fresh data folder: every card of the main menu opens its level map,
// and a bought level is paid for and entered.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "kit/MenuCatalog.h"
#include "storage/RawDatabase.h"
#include "support/RunGame.h"

namespace {

TEST(MenuFlowTest, EveryCardLeadsToItsLevelMapAndABoughtLevelIsEntered) {
    std::ostringstream script;
    script << "wait 0.5\nexpect-scene MainMenu\n";
    const auto& pages = MenuCatalog::pages();
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) script << "tap NextPage\nwait 0.5\n";
        for (EnumOperationType op : pages[p].operations) {
            const std::string card = "Card_" + toString(pages[p].scene) + "_" + toString(op);
            script << "echo " << card << "\ntap " << card << "\nframes 2\nexpect-scene Level\nwait 0.5\n";
            const bool last = p + 1 == pages.size();
            // Home again; the menu slides back to the page of the game just chosen.
            if (!last) script << "tap HomeButton\nwait 0.8\nexpect-scene MainMenu\n";
        }
    }
    // The last map is fresh: level 2 costs 50 of the first 100 gold.
    // The coins fly from the badge to the button first; the entry shows in the analytics.
    script << "tap Level2\nwait 1.5\necho entered\n";

    const std::string data = freshTempDir("menuflow");
    GameRun r = runGame(script.str(), data);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Card_BigOrSmallGame_None"), std::string::npos);
    EXPECT_NE(r.out.find("entered"), std::string::npos);

    EXPECT_EQ(RawDatabase(data + "/Numzo.db").number("SELECT Gold FROM UserInfo"), 50);
    const std::string events = readFile(data + "/analytics.jsonl");
    EXPECT_NE(events.find("GameType_BigOrSmallGame"), std::string::npos) << events;
    EXPECT_NE(events.find("Level_2"), std::string::npos) << events;
    std::filesystem::remove_all(data);
}

} // namespace
