// The road game as the catalogue and the main menu know it.
#pragma once
#include "kit/GameInfo.h"

class YesNoGameInfo {
public:
    static GameInfo info();
};
