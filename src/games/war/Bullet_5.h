// Bullet kind 5 of the war game; it differs from the others only in its template.
#pragma once
#include "games/war/BaseBullet.h"

class Bullet_5 : public BaseBullet {};
