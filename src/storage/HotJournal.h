// A rollback journal left beside the database file by a run that ended inside a write. SQLite
// rolls any such journal into whatever file has the database's name; one written for another
// file (the database was replaced by a copy since) would overwrite it with that file's pages.
#pragma once
#include <string>

class HotJournal {
public:
    /// When the journal of the file at `path` is left over from a write (no program is writing
    /// now) and was not written for this file, renames it to a time-stamped name beside the file
    /// with one log line, so that the file opens as it is. A journal that belongs to the file is
    /// left for SQLite to roll back. Never throws.
    static void SetAsideIfForeign(const std::string& path);
};
