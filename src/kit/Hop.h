// A short jump up and back of a widget: "yes" said with motion, beside Shake's "no".
// It moves the object's local position, so layouts that place the object keep their say.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class Hop : public eng::Component {
public:
    /// How high it rises (canvas pixels) and for how long (real seconds, so it
    /// plays on a paused or finished game too).
    float Height = 34;
    float Seconds = 0.4f;

    /// Starts the hop at once; one asked for during another starts over from the same rest.
    void Play();
    bool playing() const { return playing_; }

    /// The hop of `object`, added the first time.
    static Hop& of(eng::GameObject& object);

private:
    eng::Routine Run(unsigned ticket);
    void lift(float done);
    eng::Vec2 rest_;
    bool playing_ = false;
    unsigned ticket_ = 0;
};
