// Builds the road of the yes/no game from a pixel map: one template instance per opaque pixel,
// by the colour table, laid out in columns and rows and stood on the bottom of the screen. Low
// levels draw their map among the easiest roads only.
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/render/PixelMap.h"
#include "games/yesno/ColorToTemplate.h"

class LevelRun;

class YesNoLevelGenerator : public eng::Component {
public:
    /// The road game's level run, whose level picks the map (level 1 without one). It holds
    /// the level chosen before the game's start, so the road stands before the car starts.
    const LevelRun* levelRun = nullptr;
    /// The map in use (code).
    eng::PixelMap map;
    /// Tiles made from "coin" rows in the map built last; reset when a builder starts.
    static inline int coinCount = 0;
    std::vector<ColorToTemplate> colorMappings;
    /// Extra world units to the right for every tile after a "QuestionStart" tile (code).
    int questionWidth = 0;
    /// Running column and row offsets of the scan (code).
    float addw = 0;
    int addh = 0;

    /// Resource path of the maps, "{0}" standing for the number 1 to kMapCount.
    std::string MapPath = "YesNoLevels/level_{0}";
    /// Folder the resource path is read under; empty for the game's assets folder.
    std::string MapFolder;
    static constexpr int kMapCount = 6;
    /// The map numbers from the easiest road to the hardest, as measured by the lane changes
    /// a drive needs per second and the shortest time an obstacle to steer round is in sight.
    static constexpr int kMapsByDifficulty[kMapCount] = {1, 2, 3, 4, 6, 5};
    /// How many of the easiest maps level `level` draws from, by the level table (YesNoLevels),
    /// at least one and at most every map.
    static int mapsInPlay(int level);
    /// A map for level `level`, drawn with equal chance among those in play.
    static int drawMap(int level);
    /// The number of the map built (code); 0 before a build or when none could be read.
    int mapNumber = 0;

    /// Builds the road when its scene is the active one or the loading screen is (the game
    /// scene loads while the loading screen is active).
    void start() override;
    /// Walks the map column by column from the left, each from the bottom row up.
    void GenerateLevel();
    /// Makes the tiles of pixel (x, y): one per matching row of the colour table.
    void GenerateTile(int x, int y);

    /// "#RRGGBB" in upper-case hex; each channel clamped to 0..1, times 255, fraction dropped.
    static std::string ToRGBHex(ColorF c);
    /// Every channel differs by less than 0.01.
    static bool Matches(ColorF a, ColorF b);
    /// Reads map `first` into `map`, else the next ones in turn (after the last, the first),
    /// logging each one that cannot be used; false when none can.
    bool loadMap(int first);

private:
    std::string fileOf(int number) const;
};
