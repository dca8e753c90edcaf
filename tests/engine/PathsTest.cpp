// The assets folder found from a binary's folder: unpacked beside it, installed under share/, or none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Paths.h"
#include "support/RunGame.h"

namespace fs = std::filesystem;

namespace {

TEST(PathsTest, TheAssetsFolderIsFoundFromTheBinarysFolder) {
    struct Case {
        const char* name;
        std::vector<const char*> folders; // made under a fresh root
        const char* binaryDir;
        const char* expected; // relative to the root; "" for none
    };
    const Case cases[] = {
        {"unpacked", {"pack/assets"}, "pack", "pack/assets"},
        {"installed in games/", {"usr/games", "usr/share/numzo"}, "usr/games", "usr/share/numzo"},
        {"installed in bin/", {"opt/x/bin", "opt/x/share/numzo"}, "opt/x/bin", "opt/x/share/numzo"},
        {"beside wins over installed", {"usr/games/assets", "usr/share/numzo"}, "usr/games", "usr/games/assets"},
        {"another game's share folder", {"usr/games", "usr/share/other"}, "usr/games", ""},
        {"nothing", {"usr/games"}, "usr/games", ""},
    };
    for (const Case& c : cases) {
        const fs::path root = freshTempDir("paths");
        for (const char* folder : c.folders) fs::create_directories(root / folder);
        const std::string found = eng::Paths::assetDirBeside((root / c.binaryDir).string());
        EXPECT_EQ(found, *c.expected ? (root / c.expected).string() : "") << c.name;
        fs::remove_all(root);
    }
}

TEST(PathsTest, ARelativeXdgDataHomeCountsAsUnset) {
    const fs::path home = freshTempDir("paths-home");
    const char* oldHome = std::getenv("HOME");
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const std::string keptHome = oldHome ? oldHome : "", keptXdg = oldXdg ? oldXdg : "";
    eng::Paths::setDataDir("");
    setenv("HOME", home.c_str(), 1);
    for (const char* xdg : {"relative/share", "./share", ""}) {
        setenv("XDG_DATA_HOME", xdg, 1);
        EXPECT_EQ(eng::Paths::dataDir(), home.string() + "/.local/share/numzo") << "XDG_DATA_HOME=" << xdg;
    }
    setenv("XDG_DATA_HOME", (home / "xdg").c_str(), 1);
    EXPECT_EQ(eng::Paths::dataDir(), (home / "xdg").string() + "/numzo") << "an absolute one is taken";
    oldHome ? setenv("HOME", keptHome.c_str(), 1) : unsetenv("HOME");
    oldXdg ? setenv("XDG_DATA_HOME", keptXdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    fs::remove_all(home);
}

} // namespace
