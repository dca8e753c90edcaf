// Where the game reads its packaged assets and writes its data (database, preferences, analytics).
#pragma once
#include <string>

namespace eng {

class Paths {
public:
    /// The writable data folder: --data-dir when given, else $XDG_DATA_HOME/numzo when that is
    /// an absolute path, else ~/.local/share/numzo. Created on first use.
    static std::string dataDir();
    static void setDataDir(const std::string& dir);

    /// The packaged (read-only) assets folder: the one set with setAssetDir, else the one found
    /// from the executable's folder (assetDirBeside), else the source tree's assets folder.
    static std::string assetDir();
    static void setAssetDir(const std::string& dir);

    /// The assets folder that belongs to a binary in `binaryDir`: "assets" beside it (a build
    /// or an unpacked folder), else the installed data folder relative to it (share/numzo
    /// next to bin/ or games/); "" when there is neither.
    static std::string assetDirBeside(const std::string& binaryDir);

    /// The folder of the translation catalogues (<lang>/LC_MESSAGES/numzo.mo): "locale" in the
    /// assets folder (the browser page, an unpacked folder), else the installed share/locale
    /// beside share/numzo, else the build tree's; "" when there is none.
    static std::string localeDir();

    /// Path of a packaged file given relative to the assets folder ("fonts/x.ttf").
    static std::string asset(const std::string& relative);
    /// Path of a file in the data folder ("Numzo.db").
    static std::string data(const std::string& name);

    /// Looks for the assets from the running executable's real location (symbolic links and a
    /// bare name found on PATH resolved), or from `argv0` where the system cannot say.
    static void setExecutable(const std::string& argv0);
};

} // namespace eng
