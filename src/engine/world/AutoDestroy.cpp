#include "engine/world/AutoDestroy.h"

#include "engine/Engine.h"

namespace eng {

// The engine's delayed destroy already counts scaled time and forgets objects freed earlier.
void AutoDestroy::start() { engine().destroy(gameObject(), seconds); }

} // namespace eng
