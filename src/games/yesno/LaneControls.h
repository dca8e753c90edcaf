// The desktop and touch ways to drive besides the buttons: the up and down keys change lane and
// the space bar held speeds up; with the swipe setting on, a swipe up or down on the road
// changes lane too.
#pragma once
#include "engine/Component.h"

class CarController;

class LaneControls : public eng::Component {
public:
    CarController* carController = nullptr;
    /// Preference key of the options' swipe toggle (1 on, 0 off).
    static constexpr const char* kSwipeKey = "IsSwipeControl";
    /// Canvas pixels a swipe must travel up or down, and more than sideways.
    float SwipeDistance = 90;

    void update() override;

    bool handlesDrag() const override { return true; }
    void onEndDrag(const eng::PointerEvent& e) override;

private:
    bool spaceHeld_ = false;
};
