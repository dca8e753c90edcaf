// What every connection holds to, whatever the file it opens: integers read whole and held at
// the int range.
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

} // namespace
