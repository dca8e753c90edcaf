// Enemy kind 3 of the war game: the sturdy one, it takes two hits.
#pragma once
#include "games/war/BaseEnemy.h"

class Enemy_3 : public BaseEnemy {
public:
    void start() override { FullHeal(2); }
};
