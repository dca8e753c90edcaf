// Bullet kind 2 of the war game; it differs from the others only in its template.
#pragma once
#include "games/war/BaseBullet.h"

class Bullet_2 : public BaseBullet {};
