// Keeps the camera level with the car: its x follows the car's, its height stays.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class CameraFollowObject : public eng::Component {
public:
    eng::GameObject* player = nullptr;
    /// World units from the car; only x moves the camera sideways.
    eng::Vec2 offset{};

    void lateUpdate() override;
};
