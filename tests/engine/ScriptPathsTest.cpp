// The one path a script names, the screenshot's: a .png in a folder that exists, written only
// over a plain file; anything else is refused before a byte is written.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "engine/Engine.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/backends/HeadlessBackend.h"
#include "engine/render/Renderer.h"
#include "storage/TempDataDir.h"

namespace {

TEST(ScriptPathsTest, AScreenshotGoesOnlyWhereAPictureFileCanBe) {
    TempDataDir dir;
    const std::string d = dir.data();
    std::filesystem::create_directories(d + "/folder.png");
    ASSERT_EQ(mkfifo((d + "/pipe.png").c_str(), 0600), 0);
    TempDataDir::write(d + "/old.png", "an earlier screenshot");

    eng::Engine engine;
    eng::HeadlessBackend backend(1080, 1920);
    std::ostringstream out;
    eng::AutomationDriver driver(engine, backend, [] { return true; }, out);
    const struct {
        std::string file;
        const char* refusal; // "" when the screenshot is written
    } cases[] = {
        {d + "/shot.png", ""},
        {d + "/old.png", ""},
        {d + "/SHOT2.PNG", ""},
        {d + "/notes.txt", "must end in .png"},
        {d + "/missing/shot.png", "no folder"},
        {d + "/folder.png", "other than a file"},
        {d + "/pipe.png", "other than a file"},
    };
    for (const auto& c : cases) {
        const bool ok = driver.execute("screenshot " + c.file, 3);
        if (!*c.refusal) {
            EXPECT_TRUE(ok) << c.file << ": " << driver.error();
            EXPECT_GT(std::filesystem::file_size(c.file), 1000u) << c.file;
        } else {
            EXPECT_FALSE(ok) << c.file;
            EXPECT_NE(driver.error().find(c.refusal), std::string::npos) << driver.error();
        }
    }
    EXPECT_FALSE(std::filesystem::exists(d + "/notes.txt"));
    EXPECT_TRUE(std::filesystem::is_directory(d + "/folder.png"));
}

} // namespace
