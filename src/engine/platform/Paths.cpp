#include "engine/platform/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"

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
std::string& executable() {
    static std::string s;
    return s;
}
} // namespace

void Paths::setDataDir(const std::string& dir) { dataOverride() = dir; }
void Paths::setAssetDir(const std::string& dir) { assetOverride() = dir; }
void Paths::setExecutable(const std::string& argv0) { executable() = argv0; }

std::string Paths::dataDir() {
    std::string dir = dataOverride();
    if (dir.empty()) {
        if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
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

std::string Paths::assetDir() {
    if (!assetOverride().empty()) return assetOverride();
    if (!executable().empty()) {
        std::error_code ec;
        fs::path beside = fs::path(executable()).parent_path() / "assets";
        if (fs::is_directory(beside, ec)) return beside.string();
    }
    return NUMZO_ASSET_DIR;
}

std::string Paths::asset(const std::string& relative) { return assetDir() + "/" + relative; }
std::string Paths::data(const std::string& name) { return dataDir() + "/" + name; }

} // namespace eng
