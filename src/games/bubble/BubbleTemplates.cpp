// Building the bubbles, their burst and the flying label.
#include "games/bubble/BubbleTemplates.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/AutoDestroy.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "games/bubble/BallBounce.h"
#include "games/bubble/BubbleArithmetic.h"
#include "kit/MathText.h"
#include "games/bubble/CanvasQuestion.h"
#include "kit/DefaultSettings.h"
#include "kit/Palette.h"
#include "kit/ScreenEdgeColliders.h"

using namespace eng;

namespace {
// Builds the game's bubbles, the burst they leave and the flying label as templates, each holding
// a lambda that dresses an empty root object. A bubble is split in two: the root carries the body,
// the circle collider and BallBounce, while a child world canvas carries the picture, so animating
// the picture leaves the shape that is touched alone. Each bubble gets the burst template when it
// is built. The lambdas capture their settings by value, so a template outlives the look or
// placement it was made from, and place, push and sway are drawn inside them, per bubble.
constexpr float kPixelsPerUnit = 100;
// A new bubble's first push, world units per second.
constexpr FloatRange kRiseX{-1.2f, 1.2f};
// The upward part is at least 1.8 and the sideways part at most 1.2, so a bubble leaves the edge
// no more than about 34 degrees from straight up.
constexpr FloatRange kRiseY{1.8f, 2.4f};
// Canvas pixels per second, in place of CanvasQuestion's default of 15. The label can cover 1700
// pixels in the one second its "Fly" clip takes to shrink it to nothing; a longer way would not be
// finished in sight.
constexpr float kFlightSpeed = 1700;

/// Where a new bubble comes up: a random place along the bottom edge, just inside it.
Vec2 entrance(float radius) {
    Vec2 left = ScreenEdgeColliders::bottomLeft, right = ScreenEdgeColliders::bottomRight;
    // Corners less than two bubble widths apart (3.6 units at radius 0.9) count as unmeasured,
    // which also covers both still holding the same value.
    if (right.x - left.x < 4 * radius) {
        // The screen was never measured: a place near the bottom of the usual screen.
        left = {-5.4f, -7.6f};
        right = {5.4f, -7.6f};
    }
    // Keeps the whole circle inside, 0.1 clear of the edges. At radius 0.9 the margin is 1.0, so
    // the fallback corners give x from -4.4 to 4.4 and y = -6.6. Of two uneven corners the higher
    // one counts.
    const float margin = radius + 0.1f;
    return {Random::range(left.x + margin, right.x - margin), std::max(left.y, right.y) + margin};
}

/// What an operation bubble shows: the signs as a child's book prints them (the long minus,
/// the times cross, the division sign), which a child reads far better than "-", "X" and "/".
std::string faceSign(EnumOperationType op) { return MathText::shown(BubbleArithmetic::Sign(op)); }

/// The bubble's face: a translucent disc with a light rim, the label, and two highlights.
void face(GameObject& root, const std::string& text, const BubbleLook& look) {
    Engine& engine = root.engine();
    const float d = look.radius * 2 * kPixelsPerUnit;
    GameObject& board = engine.createObject("BubbleCanvas", &root);
    board.addComponent<Canvas>().worldSpace = true;
    board.addComponent<RectTransform>().sizeDelta = {d, d};
    board.addComponent<Image>().setStyle({.color = Color::lerp(look.color, Color{255, 255, 255}, 0.35f).withAlpha(150),
                                          .bottom = look.color.withAlpha(215),
                                          .radius = d / 2,
                                          .outline = 7,
                                          .outlineColor = Color{255, 255, 255, 190},
                                          .raycastTarget = false});
    const Color deep = Color::lerp(look.color, Color{0, 0, 0}, 0.45f);
    // A sign is drawn smaller and lower than a digit at the same size: it gets a larger one,
    // raised to the bubble's middle.
    const bool sign = !text.empty();
    UiFactory::label(board, "BubbleText", text, {.size = {d * 0.9f, d * 0.9f}, .offset = {0, d * (sign ? -0.05f : 0.02f)}},
                     {.size = d * (sign ? 0.9f : 0.6f),
                      .color = Palette::White,
                      .bestFit = !sign,
                      .minSize = 64,
                      .shadow = 5,
                      .shadowColor = deep.withAlpha(170)});
    UiFactory::box(board, "Shine", {.size = {d * 0.3f, d * 0.22f}, .offset = {-d * 0.2f, -d * 0.26f}},
                   {.color = Color{255, 255, 255, 200}, .radius = d * 0.11f, .raycastTarget = false});
    UiFactory::box(board, "Glint", {.size = {d * 0.09f, d * 0.09f}, .offset = {d * 0.02f, -d * 0.36f}},
                   {.color = Color{255, 255, 255, 210}, .radius = d * 0.045f, .raycastTarget = false});
}

/// Grows from a small bubble, then sways gently as it floats.
void motion(GameObject& root) {
    Animator& anim = root.addComponent<Animator>();
    // Overshoots to 1.08 before settling at 1, the scale at which "Float" begins, so the change of
    // clip shows no jump.
    anim.addState(AnimationClip("Appear", 0.35f)
                      .scale("BubbleCanvas", {{0, {0.3f, 0.3f}}, {0.22f, {1.08f, 1.08f}}, {0.35f, {1, 1}}}));
    // Each bubble draws its own period, 1.4 to 2 seconds, so that they don't all sway in step.
    const float sway = 1.4f + Random::range(0.0f, 0.6f);
    anim.addState(
        AnimationClip("Float", sway, true)
            .scale("BubbleCanvas", {{0, {1, 1}}, {sway * 0.5f, {1.04f, 0.97f}}, {sway, {1, 1}}}, Ease::InOut));
    anim.transitionOnEnd("Appear", "Float");
}
} // namespace

// None and unknown values get the orange of Plus, so a caller always receives a usable colour.
Color BubbleTemplates::operationColor(EnumOperationType op) {
    switch (op) {
    case EnumOperationType::Plus: return Color::hex(0xFF8A1C);
    case EnumOperationType::Minus: return Color::hex(0xFF4F9A);
    case EnumOperationType::Multiply: return Color::hex(0xF0483E);
    case EnumOperationType::DividedBy: return Color::hex(0xE7A100);
    default: return Color::hex(0xFF8A1C);
    }
}

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid.
const std::vector<Color>& BubbleTemplates::digitColors() {
    static const std::vector<Color> colors{Color::hex(0x2F7CF6), Color::hex(0x10A89A), Color::hex(0x7B5CE6)};
    return colors;
}

Template BubbleTemplates::bubble(EnumOperationType op, const BubbleLook& look) {
    // None stands for a number bubble; it decides the name, the empty face and whether an
    // operation is stored in the BallBounce.
    const bool number = op == EnumOperationType::None;
    return Template{number ? "Bubble_Number" : "Bubble_" + toString(op), [op, number, look](GameObject& root) {
                        root.tag = "Ball";
                        root.setPosition(entrance(look.radius));
                        Rigidbody2D& body = root.addComponent<Rigidbody2D>(BodyType::Dynamic);
                        // Without gravity the first push isn't slowed on the way up, and with
                        // rotation frozen the sign or digit stays upright after a bump.
                        body.setGravityScale(0);
                        body.setFreezeRotation(true);
                        body.setVelocity({kRiseX.draw(), kRiseY.draw()});
                        CircleCollider2D& shape = root.addComponent<CircleCollider2D>(look.radius);
                        // Bubbles bump off each other without losing speed.
                        shape.friction = 0;
                        shape.bounciness = 1;
                        BallBounce& ball = root.addComponent<BallBounce>();
                        ball.speed = look.speed;
                        ball.minVelocity = look.minVelocity;
                        ball.Tint = look.color;
                        ball.Explode = burst();
                        if (!number) {
                            ball.ObjectType = EnumObjectType::Operation;
                            ball.OperationType = op;
                        }
                        // The template doesn't know the digit, so a number bubble starts with an
                        // empty label to be filled in later. The empty text also tells face() to
                        // use the digit's size and position.
                        face(root, number ? "" : faceSign(op), look);
                        motion(root);
                    }};
}

Template BubbleTemplates::burst() {
    return Template{"BubbleBurst", [](GameObject& root) {
                        // The flash is 1.8 units wide, the width of a bubble of the default radius
                        // 0.9; it doesn't follow a different BubbleLook.
                        SpriteRenderer::addTo(root, {.shape = SpriteRenderer::Shape::Circle,
                                                     .color = Color{255, 255, 255, 150},
                                                     .size = {1.8f, 1.8f},
                                                     .sortingOrder = kBurstOrder});
                        root.addComponent<Animator>().addState(
                            AnimationClip("Pop", 0.25f)
                                .scale("", {{0, {0.9f, 0.9f}}, {0.25f, {1.5f, 1.5f}}}, Ease::InOut)
                                .alpha("", {{0, 0.7f}, {0.25f, 0}}));
                        ParticleSettings drops;
                        drops.count = 14;
                        drops.speed = {2.5f, 4.5f};
                        drops.lifetime = {0.3f, 0.5f};
                        drops.spawnRadius = 0.6f;
                        drops.drag = 2;
                        drops.startSize = {0.14f, 0.26f};
                        drops.endSizeScale = 0.3f;
                        root.addComponent<ParticleSystem>(drops).sortingOrder = kBurstOrder + 1;
                        AudioSource& sound = root.addComponent<AudioSource>();
                        sound.clip = root.engine().audio().load("Sounds/pop");
                        // The effect group from the settings is preferred; the mixer's own one
                        // stands in while none is set.
                        sound.outputGroup =
                            DefaultSettings::Effect ? DefaultSettings::Effect : &root.engine().audio().mixer().effect();
                        // Must outlast the flash (0.25 s) and the longest-lived droplet (0.5 s).
                        // The sound source sits on this object too, so a longer pop clip needs a
                        // later removal.
                        root.addComponent<AutoDestroy>(0.8f);
                    }};
}

Template BubbleTemplates::flyingLabel(const Placement& from, int sortingOrder) {
    return Template{"Canvas", [from, sortingOrder](GameObject& root) {
                        root.addComponent<Canvas>().sortingOrder = sortingOrder;
                        root.addComponent<RectTransform>().stretch();
                        Image& pill = UiFactory::box(root, "QuestionText", from,
                                                     {.color = Color::hex(0xFFC83D),
                                                      .bottom = Color::hex(0xFF9F1C),
                                                      .radius = from.size.y * 0.5f,
                                                      .outline = 6,
                                                      .outlineColor = Palette::White,
                                                      .shadow = 8,
                                                      .raycastTarget = false});
                        GameObject& o = pill.gameObject();
                        UiFactory::label(o, "QuestionTextLabel", "", {.size = {from.size.x - 40, from.size.y - 16}},
                                         {.size = 96,
                                          .color = Palette::White,
                                          .bestFit = true,
                                          .minSize = 64,
                                          .shadow = 5,
                                          .shadowColor = Color{150, 70, 0, 150}});
                        o.addComponent<CanvasQuestion>().MoveSpeed = kFlightSpeed;
                        Animator& anim = o.addComponent<Animator>();
                        anim.enabled = false;
                        anim.addState(AnimationClip("Fly", 1.0f)
                                          // It shrinks away into the number it flies to.
                                          .scale("", {{0, {0.8f, 0.8f}},
                                                      {0.12f, {1.08f, 1.08f}},
                                                      {0.25f, {1, 1}},
                                                      {0.75f, {0.75f, 0.75f}},
                                                      {1.0f, {0, 0}}}));
                    }};
}
