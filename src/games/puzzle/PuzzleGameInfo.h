// The picture puzzle as the catalogue and the main menu know it.
#pragma once
#include "kit/GameInfo.h"

class PuzzleGameInfo {
public:
    static GameInfo info();
};
