// What the road is made of: the template of each kind of road object with its tag and collider,
// the effects the car sets off, and the colour table that maps a road map's pixels to them.
#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/Template.h"
#include "games/yesno/ColorToTemplate.h"

class RoadTiles {
public:
    /// The colours of the road maps' pixels, as the map tool writes them.
    static constexpr eng::Color kCoinColor = eng::Color::hex(0xFFD700);
    static constexpr eng::Color kConeColor = eng::Color::hex(0xFF8000);
    static constexpr eng::Color kRockColor = eng::Color::hex(0x808080);
    static constexpr eng::Color kBarrierColor = eng::Color::hex(0xFFFF00);
    static constexpr eng::Color kQuestionColor = eng::Color::hex(0x0000FF);
    static constexpr eng::Color kLockColor = eng::Color::hex(0x8000FF);
    static constexpr eng::Color kFinishColor = eng::Color::hex(0x00C000);

    /// Collider sizes, world units (full width and height): the car's box, a coin's circle
    /// (diameter), an obstacle's box, a lock's box. Question triggers and the finish line
    /// reach over all three lanes.
    static constexpr eng::Vec2 kCarBox{1.5f, 0.8f};
    static constexpr float kCoinDiameter = 0.9f;
    static constexpr eng::Vec2 kObstacleBox{1.0f, 1.0f};
    static constexpr eng::Vec2 kLockBox{0.7f, 1.2f};
    static constexpr eng::Vec2 kAcrossRoad{0.6f, 6.4f};

    /// The table: coin, cone, rock, barrier, question trigger, lock and finish.
    static std::vector<ColorToTemplate> colorTable();

    static eng::Template coin();
    /// An obstacle showing `sprite` ("Sprites/cone") at `size` units.
    static eng::Template obstacle(const char* sprite, float size);
    static eng::Template questionStart();
    static eng::Template lock();
    static eng::Template finish();

    /// The coin flying up as it is picked up; the lock opening; the crash.
    static eng::Template coinEffect();
    static eng::Template openLockEffect();
    static eng::Template crashEffect();
};
