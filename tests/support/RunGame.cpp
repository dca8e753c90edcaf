/*
 * Runs the game binary through a shell with its input and output redirected to files in a
 * temporary folder, then reads those files back into a GameRun. dumps parses the JSON lines of
 * that output, and findInDump and findPathInDump search the result through scenes and nested
 * children. The pointers they return point into the dump passed in, so it must outlive them.
 */
#include "support/RunGame.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <stdlib.h>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;

std::vector<nlohmann::json> GameRun::dumps() const {
    std::vector<nlohmann::json> out;
    std::istringstream in(this->out);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] != '{') continue;
        // With exceptions turned off, a malformed line comes back as a discarded value and is
        // dropped below.
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded()) out.push_back(std::move(j));
    }
    return out;
}

std::string freshTempDir(const std::string& tag) {
    // mkdtemp makes a new folder or fails, so threads and parallel tests never share one.
    std::string pattern = (fs::temp_directory_path() / ("numzo-" + tag + "-XXXXXX")).string();
    // mkdtemp writes the final name over the X's in this buffer, so pattern then holds the real
    // path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder for " + tag);
    return pattern;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

GameRun runGame(const std::string& script, const std::string& dataDir, const std::string& extraArgs) {
    std::string dir = freshTempDir("run");
    fs::path scriptFile = fs::path(dir) / "script.txt";
    // The unnamed stream closes at the end of this statement, so the script is fully written
    // before the command reads it.
    std::ofstream(scriptFile) << script;
    fs::path outFile = fs::path(dir) / "out.txt", errFile = fs::path(dir) / "err.txt";
    std::string data = dataDir.empty() ? (fs::path(dir) / "data").string() : dataDir;
    // extraArgs goes in unquoted, so the shell splits it into separate arguments.
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + NUMZO_BINARY +
                      "' --headless --script - --data-dir '" + data + "' " + extraArgs + " < '" + scriptFile.string() +
                      "' > '" + outFile.string() + "' 2> '" + errFile.string() + "'";
    int status = std::system(cmd.c_str());
    GameRun r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = readFile(outFile.string());
    r.err = readFile(errFile.string());
    // A data folder made for this run lies inside dir and goes with it; one passed by the caller
    // stays.
    fs::remove_all(dir);
    return r;
}

namespace {
const nlohmann::json* findObject(const nlohmann::json& obj, const char* key, const std::string& value) {
    if (obj.value(key, "") == value) return &obj;
    if (obj.contains("children"))
        for (const auto& c : obj["children"])
            if (auto* f = findObject(c, key, value)) return f;
    return nullptr;
}

const nlohmann::json* findInScenes(const nlohmann::json& dump, const char* key, const std::string& value) {
    for (const auto& s : dump["scenes"])
        for (const auto& o : s["objects"])
            if (auto* f = findObject(o, key, value)) return f;
    return nullptr;
}
} // namespace

const nlohmann::json* findInDump(const nlohmann::json& dump, const std::string& name) {
    return findInScenes(dump, "name", name);
}

const nlohmann::json* findPathInDump(const nlohmann::json& dump, const std::string& path) {
    return findInScenes(dump, "path", path);
}
