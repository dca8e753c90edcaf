// The live game session the end-to-end tests drive: a game that dies mid-test must fail the
// test with the game's own message, not hang it or hide why, and closing it must still give
// its exit code.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "support/GameSession.h"
#include "support/RunGame.h"

TEST(GameSessionTest, AGameThatEndedFailsTheNextReadWithItsMessageAndClosesWithItsExitCode) {
    struct Case {
        std::vector<std::string> args;
        /// Sent after the first dump; empty when the game ends on its own at start.
        std::string line;
        const char* message;
        int exitCode;
    };
    const Case cases[] = {
        {{}, "tap NoSuchButton", "no active object named 'NoSuchButton'", 1},
        // Gone before the first line arrives: the first write may already meet a closed pipe.
        {{"--scene", "NoSuchScene"}, "", "bilinmeyen sahne 'NoSuchScene'", 2},
    };
    for (const Case& c : cases) {
        const std::string data = freshTempDir("session-test");
        {
            GameSession game(data, 1, c.args);
            if (!c.line.empty()) {
                EXPECT_EQ(game.dump()["activeScene"], "MainMenu");
                game.run(c.line);
            }
            try {
                game.dump();
                ADD_FAILURE() << "dump() returned after the game ended";
            } catch (const std::runtime_error& e) {
                EXPECT_THAT(e.what(), ::testing::HasSubstr(c.message));
            }
            EXPECT_EQ(game.close(), c.exitCode) << c.message;
        }
        std::filesystem::remove_all(data);
    }
}

TEST(GameSessionTest, ClosingAGameThatAlreadyEndedGivesItsExitCode) {
    const std::string data = freshTempDir("session-test");
    {
        GameSession game(data, 1, {"--scene", "NoSuchScene"});
        // Its message is its last act; a moment later its input is a closed pipe. Should it still
        // be running, the quit is read as usual and the test holds all the same.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(GameSession::kReadTimeoutSeconds);
        while (game.errors().find("bilinmeyen sahne 'NoSuchScene'") == std::string::npos &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(game.close(), 2);
    }
    std::filesystem::remove_all(data);
}
