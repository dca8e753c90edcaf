// What every connection holds to, whatever the file it opens: integers read whole and held at
// the int range, and no statement that runs without end.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <climits>
#include <string>

#include "storage/SqliteDatabase.h"
#include "storage/SqliteError.h"

namespace {

int readInt(SqliteDatabase& db, const std::string& value) {
    SqliteStatement s = db.prepare("SELECT " + value);
    EXPECT_TRUE(s.step());
    return s.columnInt(0);
}

TEST(SqliteDatabaseTest, IntegersPastTheIntRangeReadAsItsNearestEnd) {
    SqliteDatabase db(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    const struct {
        const char* stored;
        int read;
    } cases[] = {
        {"3000000000", INT_MAX},  {"-3000000000", INT_MIN}, {"4294967297", INT_MAX},
        {"1e300", INT_MAX},       {"-1e300", INT_MIN},      {"'3000000000'", INT_MAX},
        {"2147483647", INT_MAX},  {"-2147483648", INT_MIN}, {"-5", -5},
        {"'lots'", 0},            {"NULL", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(readInt(db, c.stored), c.read) << c.stored;
}

TEST(SqliteDatabaseTest, AnEndlessStatementStopsAtItsBudgetAndTheNextOneRuns) {
    SqliteDatabase db(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    const std::string endless = "WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r) SELECT x FROM r";
    db.exec("CREATE TABLE t (x integer)");

    SqliteStatement sorted = db.prepare(endless + " ORDER BY x DESC");
    try {
        sorted.step();
        ADD_FAILURE() << "the sort never ends";
    } catch (const SqliteError& e) {
        EXPECT_EQ(e.code(), SQLITE_INTERRUPT);
    }
    try {
        db.exec("INSERT INTO t " + endless);
        ADD_FAILURE() << "the insert never ends";
    } catch (const SqliteError& e) {
        EXPECT_EQ(e.code(), SQLITE_INTERRUPT);
    }
    EXPECT_EQ(readInt(db, "(SELECT count(*) FROM t)"), 0) << "the stopped insert left nothing";
    EXPECT_EQ(readInt(db, "(SELECT count(*) FROM (" + endless + " LIMIT 100000))"), 100000)
        << "a long statement within its budget runs to its end";

    SqliteStatement store = db.prepare("PRAGMA temp_store");
    ASSERT_TRUE(store.step());
    EXPECT_EQ(store.columnInt(0), 2) << "sorts and temporary tables stay in memory";
}

} // namespace
