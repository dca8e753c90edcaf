// The listening game as the catalogue and the main menu know it.
#pragma once
#include "kit/GameInfo.h"

class EnglishNumbersGameInfo {
public:
    static GameInfo info();
};
