// Weapon 1 of the hero's left arm; it differs from the others only in its template.
#pragma once
#include "games/war/BaseWeapon.h"

class Weapon_Left_1 : public BaseWeapon {};
