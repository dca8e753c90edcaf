// The one swell-and-settle of the parent widget.
#include "games/collect/ParentPop.h"

#include <algorithm>

#include "engine/Engine.h"

void ParentPop::start() { startRoutine(Pop()); }

eng::Routine ParentPop::Pop() {
    float t = 0;
    while (t < Seconds) {
        eng::GameObject* parent = gameObject().parent();
        if (!parent) co_return;
        // From a little small, past full size, back to it.
        const float k = std::min(1.0f, t / Seconds);
        const float s = k < 0.5f ? eng::lerpf(0.7f, Peak, k * 2) : eng::lerpf(Peak, 1.0f, (k - 0.5f) * 2);
        parent->setLocalScale({s, s});
        co_await eng::NextFrame();
        t += engine().time().unscaledDeltaTime();
    }
    if (eng::GameObject* parent = gameObject().parent()) parent->setLocalScale({1, 1});
}

void ParentPop::onDestroy() {
    eng::GameObject* parent = gameObject().parent();
    if (parent && !parent->isDestroyed()) parent->setLocalScale({1, 1});
}
