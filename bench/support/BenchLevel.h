// A level of one game set up on a fresh data folder as the level map starts it, for the frame
// benchmarks; log lines are dropped, and the folder goes with the object.
#pragma once
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "model/EnumGameType.h"
#include "model/EnumOperationType.h"

class BenchLevel {
public:
    /// The catalogue row of `game` and `operation` and `level` chosen, after the play state's
    /// start on a new folder (random draws seeded with 11 before it).
    BenchLevel(EnumGameType game, EnumOperationType operation, int level);
    ~BenchLevel();
    BenchLevel(const BenchLevel&) = delete;
    BenchLevel& operator=(const BenchLevel&) = delete;

    /// A new engine with every scene of the game and `scene` loaded.
    static std::unique_ptr<eng::Engine> load(const std::string& scene);
    /// A new, empty folder under the system's temporary folder.
    static std::string freshFolder();

private:
    std::string dir_;
};
