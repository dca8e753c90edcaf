// The rules of the test-only game: one button wins the level with three stars and a coin.
#pragma once
#include "flow/MiniGameController.h"

namespace eng {
class Button;
}

class TinyGameController : public MiniGameController {
public:
    eng::Button* WinButton = nullptr;

    void start() override;
    void Win();
};
