// Enemy kind 1 of the war game: it falls at the first hit.
#pragma once
#include "games/war/BaseEnemy.h"

class Enemy_1 : public BaseEnemy {
public:
    void start() override { FullHeal(1); }
};
