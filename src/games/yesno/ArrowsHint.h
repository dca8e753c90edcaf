// Once, at the start of the first road run: a hand taps the up and then the down arrow a few
// times, so a child who cannot read sees what the arrows are for. It goes when its time is up
// or as soon as the car changes lane.
#pragma once
#include "engine/Component.h"

namespace eng {
class GameObject;
}
class CarController;

class ArrowsHint : public eng::Component {
public:
    /// The hand, hidden until the hint shows.
    eng::GameObject* Hand = nullptr;
    CarController* carController = nullptr;
    /// Seconds of play before the hint shows (the loading screen fades out meanwhile), and
    /// how long it lasts at most: two rounds of taps.
    float Delay = 1.0f;
    float Seconds = 4.8f;
    /// Preference key: 1 once the hint has been shown.
    static constexpr const char* kShownKey = "YesNoArrowsHintShown";

    void start() override;
    void update() override;

private:
    void finish();
    bool showing_ = false;
    bool done_ = false;
    float playedFor_ = 0;
};
