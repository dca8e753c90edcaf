// Runs the game binary headless with a script and collects what it prints; for end-to-end tests.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct GameRun {
    int exitCode = -1;
    std::string out; // standard output
    std::string err; // standard error
    /// Every line of standard output that parses as a JSON object (the dumps).
    std::vector<nlohmann::json> dumps() const;
};

/// Runs NUMZO_BINARY --headless with `script` fed on standard input (--script -), in a data
/// folder of its own (`dataDir`, made when empty), plus `extraArgs`.
GameRun runGame(const std::string& script, const std::string& dataDir, const std::string& extraArgs = "");

/// A fresh, empty temporary folder.
std::string freshTempDir(const std::string& tag);

/// The first object named `name` in a dump (depth-first over all scenes), or null.
const nlohmann::json* findInDump(const nlohmann::json& dump, const std::string& name);
/// The object whose whole path is `path` ("WarGame/player/CanvasHealBar"), or null.
const nlohmann::json* findPathInDump(const nlohmann::json& dump, const std::string& path);

/// The whole text of a file ("" when it cannot be read).
std::string readFile(const std::string& path);
