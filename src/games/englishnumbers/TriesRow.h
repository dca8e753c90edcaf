// A row of hearts for the tries left: a lost heart pops and turns grey.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace eng {
class Image;
}

class TriesRow : public eng::Component {
public:
    /// The hearts, first to last; the last ones go first (scene).
    std::vector<eng::Image*> Hearts;

    /// Shows `left` full hearts (clamped to the row); the ones beyond are grey, and a heart
    /// lost by this call pops.
    void Show(int left);
    int shown() const { return shown_; }

    void awake() override;

private:
    eng::Routine Pop(eng::Ref<eng::GameObject> heart);
    int shown_ = 0;
};
