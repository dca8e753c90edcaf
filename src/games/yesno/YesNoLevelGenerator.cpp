// The road builder: map choice and fallback, the scan, the colour match and the placement.
#include "games/yesno/YesNoLevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/platform/Paths.h"
#include "flow/LevelRun.h"
#include "flow/SceneOperation.h"
#include "games/yesno/YesNoLevels.h"
#include "kit/ScreenEdgeColliders.h"
#include "model/EnumSceneManager.h"

namespace {
constexpr float kColumnStep = 1.3f;
constexpr float kRowDrop = 0.3f;
constexpr int kQuestionGap = 50;
constexpr float kTolerance = 0.01f;
// The builder stands this far above the measured bottom edge (itself raised 2 units).
constexpr float kAboveBottom = 2.0f;

// The clamp bounds the result to 0 to 255 and the cast drops the fraction: 0.5 gives 127.
int toByte(float f) { return static_cast<int>(std::clamp(f, 0.0f, 1.0f) * 255.0f); }
} // namespace

void YesNoLevelGenerator::start() {
    addh = 0;
    ScreenEdgeColliders::ReCameraCollider(engine());
    questionWidth = 0;
    addw = 0;
    coinCount = 0;
    eng::Scene* active = engine().scenes().activeScene();
    const int index = active ? active->buildIndex() : -1;
    if (index != static_cast<int>(EnumSceneManager::YesNo) && index != static_cast<int>(EnumSceneManager::Loading))
        return;
    const int level = levelRun && levelRun->Level > 0 ? levelRun->Level : 1;
    if (!loadMap(drawMap(level))) {
        eng::Log::error("No road map can be read; back to the level map");
        SceneOperation::GoScene(engine(), EnumSceneManager::Level);
        return;
    }
    GenerateLevel();
    const eng::Vec2 at = gameObject().position();
    gameObject().setLocalPosition({at.x, ScreenEdgeColliders::bottomLeft.y + kAboveBottom});
}

int YesNoLevelGenerator::mapsInPlay(int level) {
    return std::clamp(YesNoLevels::at(level).maps, 1, kMapCount);
}

int YesNoLevelGenerator::drawMap(int level) { return kMapsByDifficulty[eng::Random::range(0, mapsInPlay(level))]; }

std::string YesNoLevelGenerator::fileOf(int number) const {
    std::string path = MapPath;
    const std::string slot = "{0}";
    // If MapPath lacks the slot it stays unchanged, and every number leads to the same file.
    if (auto at = path.find(slot); at != std::string::npos) path.replace(at, slot.size(), std::to_string(number));
    const std::string relative = path + ".png";
    return MapFolder.empty() ? eng::Paths::asset(relative) : MapFolder + "/" + relative;
}

bool YesNoLevelGenerator::loadMap(int first) {
    for (int k = 0; k < kMapCount; ++k) {
        // Counts on from first and wraps after the last map: first = 5 tries 5, 6, 1, 2, 3, 4.
        const int number = (first - 1 + k) % kMapCount + 1;
        std::string why;
        map = eng::PixelMap::load(fileOf(number), &why);
        if (!map.empty()) {
            mapNumber = number;
            eng::Log::info("Road map " + std::to_string(number) + " (" + fileOf(number) + ")");
            return true;
        }
        eng::Log::error("Road map " + fileOf(number) + " cannot be used (" + why + "); trying another");
    }
    mapNumber = 0;
    return false;
}

// Relies on start() having zeroed addw and questionWidth, since both only grow here; addh restarts
// with each column.
void YesNoLevelGenerator::GenerateLevel() {
    eng::Log::info("Oluşturuluyor");
    for (int x = 0; x < map.width(); ++x) {
        addw += kColumnStep;
        addh = 0;
        for (int y = 0; y < map.height(); ++y) {
            addh += 1;
            GenerateTile(x, y);
        }
    }
}

void YesNoLevelGenerator::GenerateTile(int x, int y) {
    const eng::Color raw = map.pixel(x, y);
    // Only full transparency is skipped; a half-transparent pixel goes on and must match a row in
    // alpha too.
    if (raw.a == 0) return;
    const ColorF pixel = ColorF::of(raw);
    // The loop does not stop at the first match, so two rows of one colour both take effect. Coins
    // and gaps count even for a row with no template.
    for (const ColorToTemplate& row : colorMappings) {
        if (!Matches(row.color, pixel)) continue;
        if (row.Description == "coin") ++coinCount;
        // x and y add to the running offsets, so columns lie 2.3 units apart and rows 2: column 0
        // is at 1.3, column 1 at 3.6, row 0 at 0.7, row 1 at 2.7.
        const eng::Vec2 at{addw + static_cast<float>(x + questionWidth), static_cast<float>(y + addh) - kRowDrop};
        // Widened after the position is taken, so the start tile stays put and the tiles scanned
        // later, even those higher in its column, go 50 units further right.
        if (row.Description == "QuestionStart") questionWidth += kQuestionGap;
        if (!row.templateObject) continue;
        eng::GameObject& tile = engine().instantiate(row.templateObject, &gameObject());
        tile.setPosition(at);
    }
}

// One step of an 8-bit channel is about 0.0039, so a colour two steps off still matches and one
// three steps off (0.0118) does not.
bool YesNoLevelGenerator::Matches(ColorF a, ColorF b) {
    return std::fabs(a.r - b.r) < kTolerance && std::fabs(a.g - b.g) < kTolerance &&
           std::fabs(a.b - b.b) < kTolerance && std::fabs(a.a - b.a) < kTolerance;
}

std::string YesNoLevelGenerator::ToRGBHex(ColorF c) {
    // Holds '#', six digits and the closing zero; toByte keeps each channel to two digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", toByte(c.r), toByte(c.g), toByte(c.b));
    return text;
}
