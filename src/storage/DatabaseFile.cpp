// Seeding, opening and recovering the database file.
#include "storage/DatabaseFile.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "engine/platform/Paths.h"
#include "storage/SqliteError.h"

namespace fs = std::filesystem;

namespace {
int busyTimeoutMs = 1000;

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

std::string timeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}
} // namespace

std::string DatabaseFile::Path() { return eng::Paths::data(FileName); }

void DatabaseFile::SetBusyTimeoutMs(int milliseconds) { busyTimeoutMs = milliseconds; }
int DatabaseFile::BusyTimeoutMs() { return busyTimeoutMs; }

SqliteDatabase DatabaseFile::Open() {
    const std::string path = Path();
    if (!exists(path)) {
        eng::Log::info("Database not in Persistent path");
        if (Seed(path)) eng::Log::info("Database written");
    }

    SqliteDatabase db = Connect(path);
    std::string problem = Problem(db);
    if (problem.empty()) return db;

    // Keep the unreadable file for whoever wants to rescue it, and go on with a fresh one.
    db.close();
    const std::string aside = MoveAside(path);
    eng::Log::error("Database " + path + " cannot be read (" + problem + "); kept it as " + aside +
                    " and started a fresh database");
    Seed(path);
    db = Connect(path);
    problem = Problem(db);
    if (problem.empty()) return db;

    // The packaged copy itself is damaged: an empty database still lets the game run.
    db.close();
    std::error_code ec;
    fs::remove(path, ec);
    eng::Log::error("Packaged database " + eng::Paths::asset(FileName) + " cannot be read (" + problem +
                    "); started with an empty database");
    return Connect(path);
}

bool DatabaseFile::Seed(const std::string& path) {
    const std::string packaged = eng::Paths::asset(FileName);
    std::ifstream in(packaged, std::ios::binary);
    if (!in) {
        eng::Log::error("Packaged database " + packaged + " not found; creating an empty database");
        return false;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    // Written beside the target and renamed, so an interrupted copy never looks like a database.
    const std::string partial = path + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            eng::Log::error("Cannot write database " + partial);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(partial, path, ec);
    if (ec) {
        eng::Log::error("Cannot write database " + path + ": " + ec.message());
        fs::remove(partial, ec);
        return false;
    }
    return true;
}

SqliteDatabase DatabaseFile::Connect(const std::string& path) {
    SqliteDatabase db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    db.setBusyTimeout(busyTimeoutMs);
    return db;
}

std::string DatabaseFile::Problem(SqliteDatabase& db) {
    try {
        SqliteStatement check = db.prepare("PRAGMA quick_check(1)");
        if (!check.step()) return "no answer to the integrity check";
        std::string verdict = check.columnText(0);
        return verdict == "ok" ? std::string() : verdict;
    } catch (const SqliteError& e) {
        // Only damage counts here; a lock or an I/O error is no reason to move the file.
        if (e.code() == SQLITE_NOTADB || e.code() == SQLITE_CORRUPT) return e.what();
        throw;
    }
}

std::string DatabaseFile::MoveAside(const std::string& path) {
    const fs::path original(path);
    const std::string base = (original.parent_path() / original.stem()).string() + ".unreadable-" + timeStamp();
    std::string target = base + original.extension().string();
    for (int n = 2; exists(target); ++n) target = base + "-" + std::to_string(n) + original.extension().string();

    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) throw SqliteError(SQLITE_CANTOPEN, "cannot move unreadable database " + path + " aside: " + ec.message());
    // A journal belongs to the file it was written for; it would spoil the fresh seed.
    if (exists(path + "-journal")) fs::rename(path + "-journal", target + "-journal", ec);
    return target;
}
