// The game's command line and its documentation: the parser by its option table, and the
// README's lists of options and script commands kept equal to the two tables.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "engine/automation/AutomationDriver.h"
#include "support/RunGame.h"

namespace {

// Checks the command line parser in process and holds the README and the help text against the
// tables in the code. The parser tests send an argument list through a helper that adds the
// program name, then read the resulting options or the error. The documentation tests build the
// expected usages from GameOptions::options and AutomationDriver::commands, so a row added,
// removed or moved in a table fails until the README follows.
eng::AppOptions parse(std::vector<std::string> args) {
    args.insert(args.begin(), "numzo");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    return GameOptions::parse(static_cast<int>(argv.size()), argv.data());
}

/// The first cells of the README table whose header row is `header`, unescaped.
std::vector<std::string> readmeTable(const std::string& header) {
    std::istringstream in(readFile(std::string(NUMZO_SOURCE_DIR) + "/README.md"));
    std::vector<std::string> cells;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        // The header has to match the whole line. If it is nowhere in the file the result is
        // empty, which cannot equal a filled table.
        if (line == header) {
            inside = true;
            std::getline(in, line); // the |---| row
            continue;
        }
        if (!inside) continue;
        // The first line that is not a table row ends the reading, so tables further down are not
        // mixed in.
        if (line.empty() || line[0] != '|') break;
        const auto open = line.find('`'), close = line.find("` |");
        std::string cell;
        // Copies what lies between the first backtick and the one followed by " |". A backslash is
        // dropped only in front of a pipe, which Markdown needs escaped inside a table: NAME\|PATH
        // becomes NAME|PATH.
        for (std::size_t i = open + 1; i < close; ++i)
            if (line[i] != '\\' || line[i + 1] != '|') cell += line[i];
        cells.push_back(cell);
    }
    return cells;
}

TEST(GameOptionsTest, ValuesAndSwitchesSetTheirOptions) {
    eng::AppOptions o = parse({"--headless", "--seed", "42", "--data-dir", "/tmp/d", "--scene", "Level", "--frames",
                               "9", "--window", "300x500", "--mute", "--ads", "never", "--store-url", "x://y",
                               "--renderer", "software"});
    EXPECT_TRUE(o.error.empty()) << o.error;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.hasSeed);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.scene, "Level");
    EXPECT_EQ(o.frames, 9);
    EXPECT_EQ(o.windowWidth, 300);
    EXPECT_EQ(o.windowHeight, 500);
    EXPECT_EQ(o.renderer, "software");
    EXPECT_FALSE(o.audio);
    EXPECT_EQ(o.settings["ads"], "never");
    EXPECT_EQ(o.settings["store-url"], "x://y");
    EXPECT_TRUE(parse({"-h"}).help);
}

TEST(GameOptionsTest, WrongArgumentsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--seed", "x"}, "--seed 0 ile 18446744073709551615 arasında bir tam sayı ister"},
        {{"--frames", "-3"}, "--frames 0 ile 2147483647 arasında bir tam sayı ister"},
        {{"--headless", "--frames"}, "--frames bir değer ister"},
        {{"--window", "50x50"}, "--window 100x100 ile 16384x16384 arasında GENİŞLİKxYÜKSEKLİK ister, örneğin 540x960"},
        {{"--ads", "sometimes"}, "--ads ready, never ya da slow alır"},
        {{"--renderer", "fast"}, "--renderer auto, software ya da accelerated alır"},
        {{"--fly"}, "bilinmeyen seçenek '--fly' (bkz. --help)"},
    };
    for (const Case& c : cases) EXPECT_EQ(parse(c.args).error, c.error) << c.args.front();
}

TEST(GameOptionsTest, TheEnvironmentFillsInOnlyTheOptionsNotGiven) {
    setenv("NUMZO_AD_GAME_ID", "1234567", 1);
    setenv("NUMZO_STORE_URL", "env://store", 1);
    eng::AppOptions o = parse({"--store-url", "arg://store"});
    // The environment belongs to the whole process, so both variables are removed before the
    // checks, or later tests would see them.
    unsetenv("NUMZO_AD_GAME_ID");
    unsetenv("NUMZO_STORE_URL");
    EXPECT_EQ(o.settings["ad-game-id"], "1234567");
    EXPECT_EQ(o.settings["store-url"], "arg://store");
    // Uses count because settings["ads"] would insert an empty entry and blur the difference
    // between absent and empty.
    EXPECT_EQ(o.settings.count("ads"), 0u);
}

TEST(GameOptionsTest, TheReadmeListsExactlyTheOptionsOfTheTable) {
    std::vector<std::string> table;
    // A switch has no value name and is listed by its flag alone; an option with a value becomes
    // flag, space, value name, as in "--seed N".
    for (const auto& o : GameOptions::options()) table.push_back(o.value.empty() ? o.flag : o.flag + " " + o.value);
    // Added by hand as the last entry, so the README has to list it last as well.
    table.push_back("--help");
    EXPECT_EQ(readmeTable("| option | what it does |"), table);
    // The space after the usage keeps it from being found as the beginning of a longer word.
    for (const std::string& usage : table) EXPECT_THAT(GameOptions::help(), ::testing::HasSubstr("  " + usage + " "));
}

TEST(GameOptionsTest, TheReadmeListsExactlyTheScriptCommandsOfTheTable) {
    std::vector<std::string> table;
    for (const auto& c : eng::AutomationDriver::commands())
        table.push_back(c.arguments.empty() ? c.name : c.name + " " + c.arguments);
    // Comparing the vectors checks order and number as well as wording, so a repeated or swapped
    // README row fails.
    EXPECT_EQ(readmeTable("| command | what it does |"), table);
    for (const std::string& usage : table) EXPECT_THAT(GameOptions::help(), ::testing::HasSubstr("  " + usage));
}

} // namespace
