// Enemy kind 4 of the war game: it falls at the first hit.
#pragma once
#include "games/war/BaseEnemy.h"

class Enemy_4 : public BaseEnemy {
public:
    void start() override { FullHeal(1); }
};
