// A journal left beside the database file: rolled back when it was written for the file, kept
// aside when it was written for another file or for this one before later writes.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/Log.h"
#include "storage/HotJournal.h"
#include "storage/JournalImage.h"
#include "storage/RawDatabase.h"
#include "storage/TempDataDir.h"

namespace fs = std::filesystem;

namespace {

// The player's file as the journal saw it: 5 gold.
void writeFile(const std::string& file, int pageSize = 4096) {
    RawDatabase db(file);
    db.exec("PRAGMA page_size = " + std::to_string(pageSize));
    db.exec("CREATE TABLE UserInfo (Id integer primary key autoincrement not null, Gold integer);"
            "INSERT INTO UserInfo (Gold) VALUES (5)");
}

long long gold(const std::string& file) { return RawDatabase(file).number("SELECT Gold FROM UserInfo"); }

std::vector<std::string> keptAside(const TempDataDir& dir) {
    std::vector<std::string> found;
    for (const std::string& name : dir.dataFiles())
        if (name.find("foreign-journal") != std::string::npos) found.push_back(name);
    return found;
}

struct JournalCase {
    const char* name;
    /// Leaves the file and its journal as a run ending inside a write, or a replaced file, would.
    std::function<void(const std::string& file)> leave;
    bool belongs;
    /// Gold in the file once it is open.
    long long gold;
};
void PrintTo(const JournalCase& c, std::ostream* out) { *out << c.name; }

std::string journalOf(const std::string& file) { return file + "-journal"; }

const JournalCase kCases[] = {
    {"NothingOfTheFileWrittenYet",
     [](const std::string& file) {
         writeFile(file);
         TempDataDir::write(journalOf(file), journalImage(TempDataDir::read(file)));
     },
     true, 5},
    {"TheFilePartlyWritten",
     [](const std::string& file) {
         writeFile(file);
         const std::string before = TempDataDir::read(file);
         // One commit: the first page with its change counter one on, as the interrupted write left it.
         RawDatabase(file).exec("BEGIN; UPDATE UserInfo SET Gold = 9; CREATE TABLE Grown (x); COMMIT");
         TempDataDir::write(journalOf(file), journalImage(before));
     },
     true, 5},
    {"TheFileWrittenAgainSince",
     [](const std::string& file) {
         writeFile(file);
         const std::string before = TempDataDir::read(file);
         RawDatabase(file).exec("UPDATE UserInfo SET Gold = 9; UPDATE UserInfo SET Gold = 11");
         TempDataDir::write(journalOf(file), journalImage(before));
     },
     false, 11},
    {"WrittenForAnotherFile",
     [](const std::string& file) {
         const std::string other = file + ".other";
         writeFile(other);
         RawDatabase(other).exec("UPDATE UserInfo SET Gold = 250; CREATE TABLE More (x)");
         writeFile(file);
         TempDataDir::write(journalOf(file), journalImage(TempDataDir::read(other)));
         fs::remove(other);
     },
     false, 5},
    {"OfAnotherPageSize",
     [](const std::string& file) {
         const std::string other = file + ".other";
         writeFile(other, 1024);
         RawDatabase(other).exec("UPDATE UserInfo SET Gold = 250");
         writeFile(file);
         TempDataDir::write(journalOf(file), journalImage(TempDataDir::read(other)));
         fs::remove(other);
     },
     false, 5},
};

class HotJournalTest : public ::testing::TestWithParam<JournalCase> {};

TEST_P(HotJournalTest, IsRolledBackOnlyIntoTheFileItWasWrittenFor) {
    TempDataDir dir;
    const std::string file = dir.database();
    GetParam().leave(file);
    const std::string journal = TempDataDir::read(journalOf(file));
    eng::LogCapture log;

    HotJournal::SetAsideIfForeign(file);

    const auto aside = keptAside(dir);
    if (GetParam().belongs) {
        EXPECT_TRUE(fs::exists(journalOf(file)));
        EXPECT_TRUE(aside.empty());
        EXPECT_TRUE(log.lines().empty());
    } else {
        EXPECT_FALSE(fs::exists(journalOf(file)));
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(TempDataDir::read(dir.data() + "/" + aside[0]), journal) << "kept byte for byte";
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, eng::Log::Level::Error);
        EXPECT_NE(log.lines()[0].text.find(aside[0]), std::string::npos) << log.lines()[0].text;
    }
    EXPECT_EQ(gold(file), GetParam().gold);
    EXPECT_EQ(RawDatabase(file).rows("PRAGMA integrity_check"), (std::vector<std::vector<std::string>>{{"ok"}}));
}

INSTANTIATE_TEST_SUITE_P(Journals, HotJournalTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HotJournalInUseTest, AJournalOfAWriteUnderWayIsLeftAlone) {
    TempDataDir dir;
    const std::string file = dir.database();
    writeFile(file);
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // Another program, in the middle of a write: it holds the file's write lock.
        RawDatabase db(file);
        db.exec("BEGIN IMMEDIATE");
        char byte = 1;
        (void)!::write(ready[1], &byte, 1);
        (void)!::read(done[0], &byte, 1);
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    // A journal that fits no file, as a write may have it before its first page is copied.
    const std::string other = file + ".other";
    writeFile(other, 1024);
    TempDataDir::write(journalOf(file), journalImage(TempDataDir::read(other)));

    HotJournal::SetAsideIfForeign(file);

    EXPECT_TRUE(fs::exists(journalOf(file)));
    EXPECT_TRUE(keptAside(dir).empty());
    (void)!::write(done[1], &byte, 1);
    int status = 0;
    waitpid(writer, &status, 0);
    fs::remove(journalOf(file));
}

} // namespace
