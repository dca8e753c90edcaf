// Makes the widget it is put under swell and settle once: an effect placed on the question
// panel's picture uses it to show that a new kind is asked for.
#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

class ParentPop : public eng::Component {
public:
    /// Real seconds; the pop shows on a paused game too.
    float Seconds = 0.35f;
    /// Largest scale on the way.
    float Peak = 1.15f;

    void start() override;
    /// Leaves the parent at its normal size if the effect goes before the pop has ended.
    void onDestroy() override;

private:
    eng::Routine Pop();
};
