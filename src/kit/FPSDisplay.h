// Frame-time overlay: the smoothed frame time and rate, drawn with the debug GUI.
#pragma once
#include <string>

#include "engine/Component.h"

class FPSDisplay : public eng::Component {
public:
    /// Smoothed unscaled frame time, seconds; 0 before the first frame.
    float deltaTime = 0;

    void update() override;
    void onGUI(eng::Gui& gui) override;

    /// "16.7 ms (60 fps)" for `seconds` = 1/60.
    static std::string Text(float seconds);
};
