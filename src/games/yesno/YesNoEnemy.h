// Marks a road object as an obstacle; the car reacts to its "enemy" tag, this adds nothing.
#pragma once
#include "engine/Component.h"

class YesNoEnemy : public eng::Component {};
