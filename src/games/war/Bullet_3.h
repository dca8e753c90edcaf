// Bullet kind 3 of the war game; it differs from the others only in its template.
#pragma once
#include "games/war/BaseBullet.h"

class Bullet_3 : public BaseBullet {};
