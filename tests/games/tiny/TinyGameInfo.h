// The test-only game as the catalogue and the main menu know it: the next free ids, a name of
// its own, three levels.
#pragma once
#include "kit/GameInfo.h"

class TinyGameInfo {
public:
    static constexpr EnumGameType kId{9};
    static constexpr EnumSceneManager kScene{11};
    static constexpr int kLevels = 3;

    static GameInfo info();
};
