// Clips a widget subtree to the rect of the object carrying it.
#pragma once
#include "engine/Component.h"

namespace eng {

/// Clips its descendants to its own rect (drawing and hits).
class Mask : public Component {};

} // namespace eng
