// A row of hearts for the lives or tries left: a full heart over a grey one for each; a heart
// lost swells and fades away, leaving the grey one in its place.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"

/// Where the row goes and how big its hearts are, in canvas pixels.
struct HeartRowDef {
    int count = 5;
    /// One heart's width and height.
    float size = 90;
    /// The first heart's middle from the anchor of the parent; the others follow to the right.
    eng::Vec2 anchor{0, 0.5f};
    eng::Vec2 offset{};
};

class HeartRow : public eng::Component {
public:
    /// Seconds (real time, so it ends behind a paused game or a result screen) a lost heart
    /// takes to go, and how much it swells first.
    static constexpr float kPopSeconds = 0.4f;
    static constexpr float kPopGrowth = 0.3f;
    /// From one heart's middle to the next, in heart sizes: two hearts lost at once, both at
    /// their largest, still do not touch.
    static constexpr float kSpacing = 1 + kPopGrowth;

    /// Adds the hearts "HeartEmpty0", "Heart0", ... to `parent` and the row to it, all full.
    static HeartRow& build(eng::GameObject& parent, const HeartRowDef& def);

    /// The full hearts, left to right; each stands over its grey one.
    std::vector<eng::Ref<eng::GameObject>> Hearts;

    /// Shows `left` full hearts (the first ones, clamped to the row); full hearts beyond that
    /// go, and hearts given back show at once.
    void Show(int left);
    /// Full hearts shown, those going not counted.
    int shown() const { return shown_; }

    void awake() override;

private:
    /// Counts every heart full, as built.
    void fillAll();
    eng::Routine PopAway(int index);
    int shown_ = 0;
    std::vector<bool> full_;
};
