// The balance game as the catalogue and the main menu know it.
#pragma once
#include "kit/GameInfo.h"

class BigOrSmallGameInfo {
public:
    static GameInfo info();
};
