// The flying label of the bubble game: after each calculation it flies from the calculation
// line to the current number while its animator plays.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace eng {
class Animator;
}

class CanvasQuestion : public eng::Component {
public:
    /// The animator of this object, found on its first frame.
    eng::Animator* animator = nullptr;
    /// The widget to fly to (code).
    eng::Ref<eng::GameObject> Target;
    /// Canvas pixels per second of scaled time.
    float MoveSpeed = 15;

    /// Sets off towards `target`, the label of this object (or its first one below) showing `text`.
    void Fly(eng::GameObject& target, const std::string& text);

    void start() override;
    /// While the animator is enabled: a step of at most MoveSpeed x frame time straight towards
    /// Target's centre on the canvas.
    void update() override;
};
