// The include check the build runs before compiling: the source tree keeps to the layers, and
// an include that points up a layer, across to another game or between the menus and the
// games stops the build with the file and the include named.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/wait.h>

#include "support/RunGame.h"

namespace fs = std::filesystem;

namespace {

// Runs the build's include check as a separate CMake process and judges it by its exit code and
// printed text. checkIncludes() takes the directory to examine, either the project's real src/ or
// a small tree written by makeTree(), and returns both results in a CheckRun. The small trees are
// only read as text and never compiled, so the headers they name need not exist in them.
struct CheckRun {
    // Stays at -1 if the pipe cannot be opened, so a check that never ran does not pass for a
    // success.
    int exitCode = -1;
    std::string output;
};

// The command goes through the shell, so the paths are in single quotes to keep any spaces in
// them. The closing 2>&1 sends error output into the same pipe, since popen alone would catch only
// standard output.
CheckRun checkIncludes(const std::string& sourceDir) {
    const std::string cmd = std::string("'") + NUMZO_CMAKE + "' -DSOURCE_DIR='" + sourceDir + "' -P '" +
                            NUMZO_SOURCE_DIR + "/cmake/CheckIncludes.cmake' 2>&1";
    CheckRun run;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    // Reads to the end before pclose(), so the child is not left with a pipe nobody empties. The
    // length is passed on because fread does not end the buffer with a null.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
    const int status = pclose(pipe);
    // pclose() returns a wait status, not the exit code itself. WEXITSTATUS has a meaning only
    // after a normal exit, so a process ended by a signal gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

/// A small source tree: file path under src/ -> the one include it holds.
std::string makeTree(const std::map<std::string, std::string>& includes) {
    const std::string root = freshTempDir("layers");
    for (const auto& [file, included] : includes) {
        fs::create_directories(fs::path(root) / fs::path(file).parent_path());
        std::ofstream(fs::path(root) / file) << "#include \"" << included << "\"\n";
    }
    return root;
}

TEST(IncludeLayersTest, TheSourceTreeKeepsToItsLayers) {
    CheckRun run = checkIncludes(std::string(NUMZO_SOURCE_DIR) + "/src");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The output must be empty too, so even a message that does not fail the check is noticed
    // here.
    EXPECT_EQ(run.output, "");
}

TEST(IncludeLayersTest, AnIncludeOutsideItsLayersIsNamedAndFails) {
    struct Case {
        const char* file;
        const char* included;
        const char* message;
    };
    const Case cases[] = {
        {"engine/Engine.h", "kit/Panels.h",
         "src/engine/Engine.h: includes \"kit/Panels.h\", but engine may include only engine"},
        {"model/GameType.h", "engine/Log.h", "but model may include only model\n"},
        {"kit/CoinController.cpp", "flow/GameManager.h",
         "but kit may include only kit, storage, questions, model, engine"},
        {"storage/UserInfoService.cpp", "questions/QuestionDto.h", "includes \"questions/QuestionDto.h\", but storage"},
        {"flow/InGameUi.cpp", "mainmenu/Panels.h", "includes \"mainmenu/Panels.h\", but flow"},
        {"options/OptionsController.cpp", "mainmenu/RankMenuController.h",
         "includes \"mainmenu/RankMenuController.h\""},
        {"mainmenu/MainMenuLayout.cpp", "games/war/WarGameLayout.h", "includes \"games/war/WarGameLayout.h\""},
        {"games/war/WarFigures.cpp", "mainmenu/MenuCatalog.h", "includes \"mainmenu/MenuCatalog.h\""},
        {"games/war/Player.cpp", "games/bubble/Bubble.h",
         "but games/war may include only games/war, flow, kit, storage, questions, model, engine"},
        {"flow/GameController.cpp", "app/GameScenes.h", "includes \"app/GameScenes.h\""},
        {"kit/Panels.cpp", "Panels.h", "includes \"Panels.h\", which is not a path from src/"},
    };
    for (const Case& c : cases) {
        const std::string root = makeTree({{c.file, c.included}});
        CheckRun run = checkIncludes(root);
        EXPECT_NE(run.exitCode, 0) << c.file << " -> " << c.included;
        EXPECT_THAT(run.output, ::testing::HasSubstr(c.message));
        fs::remove_all(root);
    }
}

TEST(IncludeLayersTest, IncludesDownTheLayersAndWithinAFolderPass) {
    const std::string root = makeTree({
        {"games/war/WarGameLayout.cpp", "flow/InGameUi.h"},
        {"games/war/Player.cpp", "games/war/BaseWeapon.h"},
        {"mainmenu/MainMenuLayout.cpp", "options/OptionsPanelLayout.h"},
        {"levelmap/LevelLayout.cpp", "kit/Panels.h"},
        {"flow/GameController.cpp", "storage/GameLevelService.h"},
        {"kit/CoinController.cpp", "model/PlayState.h"},
        {"questions/Plus.cpp", "engine/Random.h"},
    });
    CheckRun run = checkIncludes(root);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    fs::remove_all(root);
}

} // namespace
