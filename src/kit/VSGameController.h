// Keeps the screen in portrait orientation.
#pragma once
#include "engine/Component.h"

class VSGameController : public eng::Component {
public:
    /// The canvas is portrait on every platform the game runs on now, so there is nothing
    /// to switch; a phone build turns the orientation here.
    void start() override {}
};
