// The counting game as the catalogue and the main menu know it.
#pragma once
#include "kit/GameInfo.h"

class CountMatchGameInfo {
public:
    static GameInfo info();
};
