// The save file is opened read-only and never seeded or repaired: a missing file is an error,
// a file from before the record gives just the header.
#include "app/ProgressTool.h"

#include <sqlite3.h>

#include <exception>

#include "engine/platform/FileExport.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlainFile.h"
#include "storage/DatabaseFile.h"
#include "storage/ProgressExport.h"
#include "storage/SqliteDatabase.h"

namespace {
const char* const kUsage =
    "Usage:\n"
    "  numzo-progress [--data-dir DIR] (--csv FILE | --json FILE) [--since DATE]\n"
    "\n"
    "  --data-dir DIR    the folder of the save file Numzo.db (default: the game's data folder)\n"
    "  --csv FILE        one row per answer and per run as UTF-8 CSV with a header; - for standard output\n"
    "  --json FILE       the same rows as JSON; - for standard output\n"
    "  --since DATE      only rows from this day on (YYYY-MM-DD, local time)\n"
    "  --help            this text\n";

} // namespace

const char* ProgressTool::usage() { return kUsage; }

ProgressTool::Options ProgressTool::parse(int argc, const char* const* argv) {
    Options o;
    bool json = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw UsageError{arg + " needs a value"};
            return argv[++i];
        };
        if (arg == "--data-dir") {
            o.dataDir = value();
            if (o.dataDir.empty()) throw UsageError{"--data-dir needs a folder"};
        } else if (arg == "--csv" || arg == "--json") {
            if (o.csv || json) throw UsageError{"give one of --csv and --json"};
            o.output = value();
            if (o.output.empty()) throw UsageError{arg + " needs a file name or -"};
            (arg == "--csv" ? o.csv : json) = true;
        } else if (arg == "--since") {
            const std::string date = value();
            o.since = ProgressExport::ParseDate(date);
            if (!o.since) throw UsageError{"--since needs a date as YYYY-MM-DD, not \"" + date + "\""};
        } else {
            throw UsageError{"unknown argument \"" + arg + "\""};
        }
    }
    if (!o.csv && !json) throw UsageError{"give one of --csv and --json"};
    return o;
}

int ProgressTool::run(const Options& o, std::ostream& out, std::ostream& errors) {
    // A folder named on the command line is only looked in, never made.
    const std::string path = o.dataDir.empty() ? eng::Paths::data(DatabaseFile::FileName)
                                               : o.dataDir + "/" + DatabaseFile::FileName;
    if (!eng::PlainFile::isFile(path)) {
        errors << "numzo-progress: no save file " << path << "\n";
        return 1;
    }
    std::string text;
    try {
        SqliteDatabase db(path, SQLITE_OPEN_READONLY);
        const ProgressExport::Rows rows = ProgressExport::Read(db, o.since.value_or(0));
        text = o.csv ? ProgressExport::Csv(rows) : ProgressExport::Json(rows);
    } catch (const std::exception& e) {
        errors << "numzo-progress: cannot read " << path << ": " << e.what() << "\n";
        return 1;
    }
    if (o.output == "-") {
        out << text;
        out.flush();
        return out.good() ? 0 : 1;
    }
    std::string why;
    if (!eng::FileExport::write(o.output, text, why)) {
        errors << "numzo-progress: cannot write " << o.output << ": " << why << "\n";
        return 1;
    }
    return 0;
}
