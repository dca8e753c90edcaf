// 2D physics over Box2D (placeholder until the physics layer lands).
#pragma once

namespace eng {
class Engine;
class Physics {
public:
    explicit Physics(Engine& engine) : engine_(engine) {}
    void step(float dt) { (void)dt; (void)engine_; }

private:
    Engine& engine_;
};
} // namespace eng
