// Data folder from the XDG variables; assets from the binary's location with the source-tree fallback.
#include "engine/platform/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"

// The installed assets folder relative to the installed binary's folder; the build passes the
// one its install rules use.
#ifndef NUMZO_INSTALLED_ASSETS
#define NUMZO_INSTALLED_ASSETS "../share/numzo"
#endif

namespace fs = std::filesystem;

namespace eng {
namespace {
std::string& dataOverride() {
    static std::string s;
    return s;
}
std::string& assetOverride() {
    static std::string s;
    return s;
}
std::string& executableDir() {
    static std::string s;
    return s;
}
// Every asset load asks for the folder; it is looked up once per setting.
std::string& foundAssetDir() {
    static std::string s;
    return s;
}

bool isDirectory(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}
} // namespace

void Paths::setDataDir(const std::string& dir) { dataOverride() = dir; }

void Paths::setAssetDir(const std::string& dir) {
    assetOverride() = dir;
    foundAssetDir().clear();
}

void Paths::setExecutable(const std::string& argv0) {
    // argv[0] is a bare name when the shell found the binary on PATH, and a link's path when
    // started through one; the kernel's link names the real file.
    std::error_code ec;
    fs::path real = fs::read_symlink("/proc/self/exe", ec);
    if (ec || real.empty()) real = fs::absolute(argv0, ec);
    executableDir() = ec ? std::string() : real.parent_path().string();
    foundAssetDir().clear();
}

std::string Paths::dataDir() {
    std::string dir = dataOverride();
    if (dir.empty()) {
        // A relative XDG_DATA_HOME is not valid and counts as unset, or the folder would move
        // with the folder the game was started from.
        if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
            dir = std::string(xdg) + "/numzo";
        else if (const char* home = std::getenv("HOME"); home && *home)
            dir = std::string(home) + "/.local/share/numzo";
        else
            dir = "numzo-data";
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Asked for on every file the game touches: said once, not once per touch.
    static std::string reported;
    if (ec && reported != dir) Log::error("Cannot create data folder " + dir + ": " + ec.message());
    if (ec) reported = dir;
    return dir;
}

std::string Paths::assetDirBeside(const std::string& binaryDir) {
    const fs::path dir(binaryDir);
    if (isDirectory(dir / "assets")) return (dir / "assets").string();
    const fs::path installed = (dir / NUMZO_INSTALLED_ASSETS).lexically_normal();
    if (isDirectory(installed)) return installed.string();
    return "";
}

std::string Paths::assetDir() {
    if (!assetOverride().empty()) return assetOverride();
    std::string& found = foundAssetDir();
    if (found.empty()) {
        if (!executableDir().empty()) found = assetDirBeside(executableDir());
        if (found.empty()) found = NUMZO_ASSET_DIR;
    }
    return found;
}

#ifndef NUMZO_BUILD_LOCALE_DIR
#define NUMZO_BUILD_LOCALE_DIR ""
#endif

std::string Paths::localeDir() {
    const fs::path assets(assetDir());
    for (const fs::path& dir : {assets / "locale", (assets / ".." / "locale").lexically_normal(),
                                fs::path(NUMZO_BUILD_LOCALE_DIR)})
        if (!dir.empty() && isDirectory(dir)) return dir.string();
    return "";
}

std::string Paths::asset(const std::string& relative) { return assetDir() + "/" + relative; }
std::string Paths::data(const std::string& name) { return dataDir() + "/" + name; }

} // namespace eng
