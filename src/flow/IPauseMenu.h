// The pause menu's actions, bound to the buttons of every game scene.
#pragma once

namespace eng {
class Label;
}

class IPauseMenu {
public:
    virtual ~IPauseMenu() = default;
    virtual void SetLevel(eng::Label* LevelText) = 0;
    virtual void PauseToogle() = 0;
    virtual void Resume() = 0;
    virtual void Restart() = 0;
    virtual void LevelMenu() = 0;
};
