// A minimal game scene for flow tests: the shared in-game template plus coin and score counters.
#pragma once
#include <string>

namespace eng {
class Engine;
}

/// Registers a stand-in game scene under `name` and `index` (replacing a registration there).
void registerStandInGame(eng::Engine& engine, const std::string& name, int index);
