// The live game session the end-to-end tests drive: a game that dies mid-test must fail the
// test with the game's own message, not hang it or hide why.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "support/GameSession.h"
#include "support/RunGame.h"

TEST(GameSessionTest, AScriptErrorFailsTheNextReadWithTheGamesMessage) {
    const std::string data = freshTempDir("session-test");
    {
        GameSession game(data, 1);
        EXPECT_EQ(game.dump()["activeScene"], "MainMenu");
        game.run("tap NoSuchButton");
        try {
            game.dump();
            ADD_FAILURE() << "dump() returned after the game ended";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr("no active object named 'NoSuchButton'"));
        }
        EXPECT_EQ(game.close(), 1);
    }
    std::filesystem::remove_all(data);
}
