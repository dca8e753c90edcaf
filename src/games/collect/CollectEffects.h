// The collect game's effect templates: the sparkle on the question panel when a new kind is
// asked for, and the burst of a wrongly touched object.
#pragma once
#include "engine/Template.h"

class CollectEffects {
public:
    /// Drawing order of the burst, above the flying objects.
    static constexpr int kBurstOrder = 20;

    /// A widget effect: golden sparkles, and its parent swells once. Removes itself.
    static eng::Template newKind();
    /// A world effect: coloured bits and a puff flying apart. Removes itself.
    static eng::Template burst();
};
