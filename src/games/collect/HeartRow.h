// The row of hearts beside the lives number: one full heart per life left; a life lost
// pops its heart away at once.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

class HeartRow : public eng::Component {
public:
    /// Seconds (real time) a lost heart takes to pop away.
    static constexpr float kPopSeconds = 0.4f;

    /// The full hearts, left to right; each stands over an empty one.
    std::vector<eng::Ref<eng::GameObject>> Hearts;

    /// Shows `lives` full hearts (the first ones); hearts beyond that still shown pop away.
    void Show(int lives);
    /// Full hearts shown, those popping away not counted.
    int shown() const { return shown_; }

private:
    eng::Routine PopAway(eng::Ref<eng::GameObject> heart);
    int shown_ = 0;
    std::vector<bool> full_;
};
