// Where the game reads its packaged assets and writes its data (database, preferences, analytics).
#pragma once
#include <string>

namespace eng {

class Paths {
public:
    /// The writable data folder: --data-dir when given, else $XDG_DATA_HOME/numzo, else
    /// ~/.local/share/numzo. Created on first use.
    static std::string dataDir();
    static void setDataDir(const std::string& dir);

    /// The packaged (read-only) assets folder: the one set with setAssetDir, else "assets"
    /// beside the executable, else the source tree's assets folder.
    static std::string assetDir();
    static void setAssetDir(const std::string& dir);

    /// Path of a packaged file given relative to the assets folder ("fonts/x.ttf").
    static std::string asset(const std::string& relative);
    /// Path of a file in the data folder ("Numzo.db").
    static std::string data(const std::string& name);

    /// Remembers the executable's path (argv[0]) to find assets beside it.
    static void setExecutable(const std::string& argv0);
};

} // namespace eng
