// The collect game as the catalogue and the main menu know it.
#pragma once
#include "kit/GameInfo.h"

class CollectGameInfo {
public:
    static GameInfo info();
};
