// The back key (Escape on a desktop) in a level run: it opens and closes the pause menu while
// the run goes on, and leaves for the level map from the result screen.
#pragma once
#include "engine/Component.h"

class GameController;

class BackKey : public eng::Component {
public:
    GameController* controller = nullptr;

    void update() override;
};
