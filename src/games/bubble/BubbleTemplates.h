// Templates of the bubble game: the bubbles (operations in warm colours, digits in cool ones),
// their burst, and the flying label.
#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/Template.h"
#include "engine/ui/RectTransform.h"
#include "model/EnumOperationType.h"

/// How a bubble looks and moves: its colour, its size, and the speeds of its body.
struct BubbleLook {
    eng::Color color{255, 255, 255, 255};
    /// World units; the bubble is 100 canvas pixels per unit across.
    float radius = 0.9f;
    /// Greatest speed and least speed after a bounce, world units per second.
    float speed = 2.6f;
    float minVelocity = 2.2f;
};

class BubbleTemplates {
public:
    /// The colours of the four operation bubbles and of the digit bubbles.
    static eng::Color operationColor(EnumOperationType op);
    static const std::vector<eng::Color>& digitColors();

    /// A bubble tagged "Ball" with a circle body and a BallBounce: a world canvas "BubbleCanvas"
    /// whose first child "BubbleText" shows `text`. It rises from the bottom edge at a random
    /// place with a random upward speed. `op` None makes a number bubble.
    static eng::Template bubble(EnumOperationType op, const BubbleLook& look);
    /// Droplets flying apart, a soft flash and the pop sound; it removes itself.
    static eng::Template burst();
    /// A canvas drawn above the game's, holding the label "QuestionText" at `from` with its
    /// CanvasQuestion and its animator (disabled until the label flies).
    static eng::Template flyingLabel(const eng::Placement& from, int sortingOrder);

    /// Sorting orders in the world: the backdrop below the bubbles, bursts above.
    static constexpr int kBurstOrder = 20;
};
