// Opacity of a widget subtree, and whether its widgets take pointer hits.
#pragma once
#include "engine/Component.h"

namespace eng {

/// Opacity for a widget subtree, and whether its widgets take pointer hits.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
};

} // namespace eng
