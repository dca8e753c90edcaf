// The bubble game as the catalogue and the main menu know it.
#pragma once
#include "kit/GameInfo.h"

class BubbleGameInfo {
public:
    static GameInfo info();
};
