// SQLite's own file layer takes paths of at most 512 bytes; a data folder deeper than that
// would never open. This layer is the same one, but names each file of a long path through a
// descriptor held open on its folder ("/proc/self/fd/7/Numzo.db"), which is short; the file,
// its journal and their folder are the same files on disk.
#pragma once
#include <string>

class LongPathVfs {
public:
    /// The layer to open `path` with: null (SQLite's default) for a path the default takes,
    /// else this one's name, registered on first use.
    static const char* For(const std::string& path);
};
