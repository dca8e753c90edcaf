// A short sideways shake of a widget or figure, dying away: "no" said with motion. It moves the
// object's local position, so layouts that place the object keep their say.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class Shake : public eng::Component {
public:
    /// How far it swings to each side (canvas pixels for a widget) and for how long (real seconds).
    float Distance = 22;
    float Seconds = 0.36f;

    /// Starts the shake at once; one asked for during another starts over from the same rest.
    void Play();
    bool playing() const { return playing_; }

    /// The shake of `object`, added the first time.
    static Shake& of(eng::GameObject& object);

private:
    eng::Routine Run(unsigned ticket);
    eng::Vec2 rest_;
    bool playing_ = false;
    unsigned ticket_ = 0;
};
