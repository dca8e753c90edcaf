// The game binary driven by a script: dumps, screenshots and script errors headless, and lines
// from standard input in a window.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/GameSession.h"
#include "support/RunGame.h"

TEST(ScriptedRunTest, StartsInMainMenuAndDumpsItsObjectTree) {
    GameRun r = runGame("wait 0.2\nexpect-scene MainMenu\ndump\n", "");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto dumps = r.dumps();
    // The script holds one dump command, so one dump is expected. The assertion stops the test
    // here, because the next line indexes the first element.
    ASSERT_EQ(dumps.size(), 1u);
    const auto& d = dumps[0];
    EXPECT_EQ(d["activeScene"], "MainMenu");
    const nlohmann::json* title = findInDump(d, "Title");
    // A missing title ends the test before the pointer is dereferenced below.
    ASSERT_NE(title, nullptr);
    EXPECT_EQ((*title)["text"], "Numzo");
    EXPECT_EQ((*title)["path"], "MainMenu/Canvas/Title");
    EXPECT_TRUE((*title)["active"].get<bool>());
    // These keys are only checked for presence; their values may change freely.
    for (const char* key : {"tag", "rect", "components", "children"}) EXPECT_TRUE(title->contains(key)) << key;
    EXPECT_GT((*title)["rect"]["w"].get<double>(), 0);
}

TEST(ScriptedRunTest, ScriptErrorsNameTheLineAndExitNonZero) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"wait 0.1\ntap NoSuchButton\n", "line 2: no active object named 'NoSuchButton'"},
        {"expect-scene Level\n", "line 1: expected scene Level, active scene is MainMenu"},
        {"# comment\n\nfly away\n", "line 3: unknown command 'fly'"},
        {"wait soon\n", "line 1: wait needs a number of seconds"},
        {"move 10 10\n", "line 1: move without hold"},
        {"drag Title Nowhere\n", "line 1: no active object named 'Nowhere'"},
    };
    for (const Case& c : cases) {
        GameRun r = runGame(c.script, "");
        EXPECT_NE(r.exitCode, 0) << c.script;
        // The message is searched for as a substring, so other log output around it does not
        // matter.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST(ScriptedRunTest, ScreenshotIsWrittenHeadless) {
    std::string dir = freshTempDir("shot");
    std::string file = dir + "/menu.png";
    GameRun r = runGame("frames 2\nscreenshot " + file + "\necho done\n", "");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The echo comes after the screenshot command, so finding its text shows that the script went
    // on past it.
    EXPECT_NE(r.out.find("done"), std::string::npos);
    // The size floor rejects an empty or nearly empty image. If the file is missing, file_size
    // throws, which also fails the test.
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
    std::filesystem::remove_all(dir);
}

TEST(ScriptedRunTest, AWindowRunsEveryLineOfOneWriteOnStandardInput) {
    // The session sends a dump and its marker in one write; a window that ran only the first
    // line of it would leave the session waiting for the marker.
    std::string data = freshTempDir("window");
    {
        // The session lives in this inner block so that it is destroyed before its data folder is
        // removed.
        GameSession::Launch inWindow;
        inWindow.window = true;
        GameSession game(data, 3, {"--mute"}, inWindow);
        nlohmann::json d = game.dump();
        EXPECT_EQ(d["activeScene"], "MainMenu");
        // The wait gives the level map a second to open before the next dump is taken.
        game.run("tap Card_WarGame_Plus\nwait 1");
        d = game.dump();
        EXPECT_EQ(d["activeScene"], "Level");
        EXPECT_EQ(game.close(), 0) << game.errors();
    }
    std::filesystem::remove_all(data);
}
