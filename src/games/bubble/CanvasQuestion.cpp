// The flying label's straight flight to its target.
#include "games/bubble/CanvasQuestion.h"

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

// Moves the label to its target in steps, with the enabled animator as the go signal. Fly looks
// the animator up itself, so it also works before start has run; update then waits until start has
// stored it.
void CanvasQuestion::start() { animator = getComponent<eng::Animator>(); }

void CanvasQuestion::Fly(eng::GameObject& target, const std::string& text) {
    Target.reset(&target);
    if (auto* label = gameObject().getComponentInChildren<eng::Label>(true)) label->text = text;
    if (auto* motion = getComponent<eng::Animator>()) motion->enabled = true;
}

void CanvasQuestion::update() {
    eng::GameObject* target = Target.get();
    if (!animator || !animator->enabled || !target) return;
    const eng::Vec2 to = eng::objectCanvasRect(*target).center() - eng::objectCanvasRect(gameObject()).center();
    const float step = MoveSpeed * engine().time().deltaTime();
    const float distance = to.length();
    if (distance <= 0) return;
    // The last step is the exact remainder, so the label lands on the centre instead of swinging
    // past it.
    const eng::Vec2 move = distance <= step ? to : to * (step / distance);
    gameObject().setLocalPosition(gameObject().localPosition() + move);
}
