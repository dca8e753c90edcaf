// Preferences: values survive a save and a restart; missing, corrupt and unwritable files fall back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/platform/Preferences.h"
#include "storage/TempDataDir.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Writes preferences, then reads them back through a new Preferences object, which stands for a
// restart because it shares nothing with the earlier one but the file. Each test has its own
// temporary folder, and file() names the place in it that the tests inspect, damage or block. Log
// captures check how often a problem is reported.
class PreferencesTest : public ::testing::Test {
protected:
    std::string file() const { return dir.data() + "/prefs.json"; }
    TempDataDir dir;
};

TEST_F(PreferencesTest, ValuesSurviveSaveAndRestart) {
    {
        Preferences prefs;
        EXPECT_FALSE(prefs.hasKey("Music"));
        EXPECT_EQ(prefs.getFloat("Music", -45), -45);
        prefs.setFloat("Music", -45.3f);
        prefs.setFloat("Effect", 0);
        prefs.setInt("IsSwipeControl", 1);
        prefs.setString("Language", "en");
        prefs.setInt("Gone", 5);
        prefs.deleteKey("Gone");
        EXPECT_TRUE(prefs.save());
        prefs.setInt("Unsaved", 3); // stays in memory only
    }
    EXPECT_FALSE(fs::exists(file() + ".tmp"));
    nlohmann::json onDisk = nlohmann::json::parse(TempDataDir::read(file()));
    EXPECT_EQ(onDisk.dump(), R"({"Effect":0.0,"IsSwipeControl":1,"Language":"en","Music":-45.3})");

    Preferences restarted;
    EXPECT_TRUE(restarted.hasKey("Effect"));
    EXPECT_EQ(restarted.getFloat("Music"), -45.3f);
    EXPECT_EQ(restarted.getFloat("Effect", 9), 0.0f) << "a stored 0 is not a missing value";
    EXPECT_EQ(restarted.getInt("IsSwipeControl"), 1);
    EXPECT_EQ(restarted.getFloat("IsSwipeControl"), 1.0f);
    EXPECT_EQ(restarted.getInt("Music"), -45);
    EXPECT_EQ(restarted.getString("Language"), "en");
    // A value of the other kind reads as missing, never as a made-up number or text.
    EXPECT_EQ(restarted.getInt("Language", 7), 7);
    EXPECT_EQ(restarted.getFloat("Language", 2.5f), 2.5f);
    EXPECT_EQ(restarted.getString("Music", "tr"), "tr");
    EXPECT_FALSE(restarted.hasKey("Gone"));
    EXPECT_FALSE(restarted.hasKey("Unsaved"));
    EXPECT_EQ(restarted.getInt("Unsaved", 7), 7);
}

TEST_F(PreferencesTest, MissingFileReadsAsEmptyWithoutComplaint) {
    LogCapture log;
    Preferences prefs;
    EXPECT_FALSE(prefs.hasKey("Effect"));
    EXPECT_EQ(prefs.getInt("IsSwipeControl"), 0);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PreferencesTest, CorruptFileReadsAsEmptyLogsOnceAndIsKeptAside) {
    // In turn: an object cut short, an empty file, valid JSON that is not an object, and bytes
    // that are not text.
    for (std::string bad : {std::string("{\"Music\": -4"), std::string(""), std::string("[1, 2]"), std::string("\x89PNG")}) {
        SCOPED_TRACE(bad);
        // Removes the copy of the previous round, so each round proves that its own file was kept.
        fs::remove(file() + ".corrupt");
        TempDataDir::write(file(), bad);
        LogCapture log;
        Preferences prefs;
        EXPECT_FALSE(prefs.hasKey("Music"));
        EXPECT_EQ(prefs.getFloat("Music", -45), -45);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, Log::Level::Error);
        EXPECT_TRUE(log.contains(file()));
        EXPECT_EQ(TempDataDir::read(file() + ".corrupt"), bad) << "the broken file is not lost";

        prefs.setInt("IsSwipeControl", 1);
        EXPECT_TRUE(prefs.save());
        EXPECT_EQ(Preferences().getInt("IsSwipeControl"), 1);
        EXPECT_EQ(TempDataDir::read(file() + ".corrupt"), bad);
        // The second reader found a sound file, so the first complaint stays the only one.
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST_F(PreferencesTest, UnwritableFolderFailsTheSavesWithOneLineAndKeepsValues) {
    TempDataDir::write(dir.data() + "/blocked", "a file, not a folder");
    // The data folder is now a regular file, so nothing can be created below it and each save must
    // fail.
    Paths::setDataDir(dir.data() + "/blocked");
    LogCapture log;
    Preferences prefs;
    // A slider drag saves on every step.
    for (float volume : {-30.0f, -25.0f, -20.0f}) {
        prefs.setFloat("Effect", volume);
        EXPECT_FALSE(prefs.save());
    }
    int about = 0;
    for (const auto& l : log.lines())
        if (l.text.find("prefs.json") != std::string::npos) ++about;
    EXPECT_EQ(about, 1) << "a repeated failure is told once";
    // A failed save leaves the last value set in memory.
    EXPECT_EQ(prefs.getFloat("Effect"), -20);
}

TEST_F(PreferencesTest, WhatIsNotAFileOfValuesIsNeitherReadNorReplaced) {
    // The entry inside keeps the folder from being empty, so it could not be removed or replaced
    // unnoticed.
    fs::create_directories(file() + "/inside");
    LogCapture log;
    Preferences prefs;
    EXPECT_FALSE(prefs.hasKey("Effect"));
    prefs.setFloat("Effect", -10);
    EXPECT_FALSE(prefs.save());
    EXPECT_TRUE(fs::is_directory(file() + "/inside"));
    EXPECT_FALSE(fs::exists(file() + ".corrupt")) << "not corrupt, only not a file";
    // One line covers both the failed read and the failed save.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains(file()));
}

} // namespace
