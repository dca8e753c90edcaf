// The hold-to-speed-up button: the car drives faster while a finger or the mouse is down on it.
#pragma once
#include "engine/Component.h"

class CarController;

class FasterButtonController : public eng::Component {
public:
    CarController* carController = nullptr;

    bool handlesPointer() const override { return true; }
    void onPointerDown(const eng::PointerEvent&) override;
    /// Lifting the pointer, or sliding it off the button, lets go.
    void onPointerUp(const eng::PointerEvent&) override;
    void onPointerExit(const eng::PointerEvent&) override;
    /// The button going away while held lets go too.
    void onDestroy() override;

    bool held() const { return held_; }

private:
    void release();
    bool held_ = false;
};
