// Files that come after the first download. The browser page loads the bulk of the assets with
// the program and keeps what only one game needs (the listening game's voices) for when that game
// is entered, so a first visit downloads less; a desktop build has every file from the start.
#pragma once
#include <string>

namespace eng {

class AssetPacks {
public:
    /// Whether every file the scene of this name needs is there. The first ask for a scene whose
    /// files are missing starts fetching them; a fetch that fails is reported once by the page
    /// and counts as there, so the scene plays with what it has.
    static bool ready(const std::string& scene);
};

} // namespace eng
