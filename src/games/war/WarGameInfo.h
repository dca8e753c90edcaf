// The war game as the catalogue and the main menu know it.
#pragma once
#include "kit/GameInfo.h"

class WarGameInfo {
public:
    static GameInfo info();
};
