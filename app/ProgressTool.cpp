// The save file is opened read-only and never seeded or repaired: a missing file is an error,
// a file from before the record gives just the header.
#include "app/ProgressTool.h"

#include <sqlite3.h>

#include <exception>

#include "engine/i18n/Translator.h"
#include "engine/platform/FileExport.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlainFile.h"
#include "storage/DatabaseFile.h"
#include "storage/ProgressExport.h"
#include "storage/SqliteDatabase.h"

namespace {
// Option names and the words in capitals are typed as they are, in every language.
const char* const kUsage = eng::trLater(
    "Kullanım:\n"
    "  numzo-progress [--data-dir DIR] (--csv FILE | --json FILE) [--since DATE]\n"
    "\n"
    "  --data-dir DIR    kayıt dosyası Numzo.db'nin klasörü (varsayılan: oyunun veri klasörü)\n"
    "  --csv FILE        her cevap ve her oyun için bir satır, başlıklı UTF-8 CSV olarak;\n"
    "                    standart çıktı için -\n"
    "  --json FILE       aynı satırlar JSON olarak; standart çıktı için -\n"
    "  --since DATE      yalnızca bu günden başlayan satırlar (YYYY-MM-DD, yerel saat)\n"
    "  --help            bu metin\n");

} // namespace

std::string ProgressTool::usage() { return eng::tr(kUsage); }

ProgressTool::Options ProgressTool::parse(int argc, const char* const* argv) {
    Options o;
    bool json = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw UsageError{eng::fill(eng::tr("{0} bir değer ister"), {arg})};
            return argv[++i];
        };
        if (arg == "--data-dir") {
            o.dataDir = value();
            if (o.dataDir.empty()) throw UsageError{eng::tr("--data-dir bir klasör ister")};
        } else if (arg == "--csv" || arg == "--json") {
            if (o.csv || json) throw UsageError{eng::tr("--csv ya da --json seçeneklerinden birini verin")};
            o.output = value();
            if (o.output.empty()) throw UsageError{eng::fill(eng::tr("{0} bir dosya adı ya da - ister"), {arg})};
            (arg == "--csv" ? o.csv : json) = true;
        } else if (arg == "--since") {
            const std::string date = value();
            o.since = ProgressExport::ParseDate(date);
            if (!o.since)
                throw UsageError{
                    eng::fill(eng::tr("--since YYYY-MM-DD biçiminde bir tarih ister, \"{0}\" değil"), {date})};
        } else {
            throw UsageError{eng::fill(eng::tr("bilinmeyen argüman \"{0}\""), {arg})};
        }
    }
    if (!o.csv && !json) throw UsageError{eng::tr("--csv ya da --json seçeneklerinden birini verin")};
    return o;
}

int ProgressTool::run(const Options& o, std::ostream& out, std::ostream& errors) {
    // A folder named on the command line is only looked in, never made.
    const std::string path = o.dataDir.empty() ? eng::Paths::data(DatabaseFile::FileName)
                                               : o.dataDir + "/" + DatabaseFile::FileName;
    if (!eng::PlainFile::isFile(path)) {
        errors << "numzo-progress: " << eng::fill(eng::tr("kayıt dosyası yok: {0}"), {path}) << "\n";
        return 1;
    }
    std::string text;
    try {
        SqliteDatabase db(path, SQLITE_OPEN_READONLY);
        const ProgressExport::Rows rows = ProgressExport::Read(db, o.since.value_or(0));
        text = o.csv ? ProgressExport::Csv(rows) : ProgressExport::Json(rows);
    } catch (const std::exception& e) {
        errors << "numzo-progress: " << eng::fill(eng::tr("{0} okunamıyor: {1}"), {path, e.what()}) << "\n";
        return 1;
    }
    if (o.output == "-") {
        out << text;
        out.flush();
        return out.good() ? 0 : 1;
    }
    std::string why;
    if (!eng::FileExport::write(o.output, text, why)) {
        errors << "numzo-progress: " << eng::fill(eng::tr("{0} yazılamıyor: {1}"), {o.output, why}) << "\n";
        return 1;
    }
    return 0;
}
