// The assets folder found from a binary's folder: unpacked beside it, installed under share/, or none.
#include <gtest/gtest.h>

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

} // namespace
