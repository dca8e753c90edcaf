// Bullet kind 4 of the war game; it differs from the others only in its template.
#pragma once
#include "games/war/BaseBullet.h"

class Bullet_4 : public BaseBullet {};
