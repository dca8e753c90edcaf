// The road objects' templates, the car's effects and the road maps' colour table.
#include "games/yesno/RoadTiles.h"

#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/world/AutoDestroy.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "games/yesno/YesNoEnemy.h"
#include "kit/DefaultSettings.h"

using namespace eng;

namespace {
// Above the lane markings of RoadScenery, which end at -14, and below the signs and road objects.
constexpr int kMarkOrder = -12; // painted on the road
constexpr int kTileOrder = 2;
constexpr int kSignOrder = 1;
constexpr int kEffectOrder = 20;
// From the middle lane, where the map puts question triggers and the finish, to the verge
// above the road.
constexpr float kVergeAbove = 3.9f;
// Must agree with the steps of RoadScenery::kLaneY (-0.9, -2.9, -4.9), or bands, gates and marks
// no longer line up with the lanes.
constexpr float kLaneSpacing = 2.0f;

GameObject& part(GameObject& root, const std::string& name, Vec2 at, const SpriteDef& look) {
    GameObject& o = root.engine().createObject(name, &root);
    o.setLocalPosition(at);
    SpriteRenderer::addTo(o, look);
    return o;
}

void sound(GameObject& o, const std::string& clip, float volume = 1) {
    AudioSource& a = o.addComponent<AudioSource>();
    a.clip = o.engine().audio().load(clip);
    a.volume = volume;
    // The group chosen in DefaultSettings wins; while none is set, the mixer's own effect group is
    // used, so the source has a group either way.
    a.outputGroup = DefaultSettings::Effect ? DefaultSettings::Effect : &o.engine().audio().mixer().effect();
}

void trigger(GameObject& root, Vec2 box) { root.addComponent<BoxCollider2D>(box).isTrigger = true; }

/// A sign on a post standing on the verge above the road.
void roadSign(GameObject& root, const std::string& sprite, float size) {
    // The post's top is at kVergeAbove for every size, and the sign's lower quarter overlaps it.
    // For size 1.4 the post runs from 2.92 to 3.9 and the sign from 3.55 to 4.95, drawn one order
    // above.
    part(root, "Post", {0, kVergeAbove - size * 0.35f},
         {.shape = SpriteRenderer::Shape::Rect, .color = Color::hex(0x8D6E63), .size = {0.14f, size * 0.7f},
          .sortingOrder = kSignOrder});
    part(root, "Sign", {0, kVergeAbove + size * 0.25f}, {.sprite = sprite, .size = {size, size}, .sortingOrder = kSignOrder + 1});
}

ColorToTemplate row(Color c, Template t, const char* description) {
    return {.color = ColorF::of(c), .templateObject = std::move(t), .Description = description};
}
} // namespace

// Builds fresh templates on each call. A new road object needs its own pixel colour and a row
// here; the spellings "coin" and "QuestionStart" must stay as they are, because the road builder
// gives them a meaning.
std::vector<ColorToTemplate> RoadTiles::colorTable() {
    return {
        row(kCoinColor, coin(), "coin"),
        row(kConeColor, obstacle("Sprites/cone", 1.3f), "cone"),
        row(kRockColor, obstacle("Sprites/rock", 1.4f), "rock"),
        row(kBarrierColor, obstacle("Sprites/barrier", 1.5f), "barrier"),
        row(kQuestionColor, questionStart(), "QuestionStart"),
        row(kLockColor, lock(), "lock"),
        row(kFinishColor, finish(), "finish"),
    };
}

// The tag leads to AddCoin() in the car's objectAction(), which also destroys the root. The circle
// sits on the root and the picture on a child, so the spin's scaling does not narrow the collider.
// The spin's first and last keys are equal, so the loop has no jump.
Template RoadTiles::coin() {
    return Template{"Coin", [](GameObject& root) {
                        root.tag = "Coin";
                        root.addComponent<CircleCollider2D>(kCoinDiameter * 0.5f).isTrigger = true;
                        GameObject& face = part(root, "CoinFace", {}, {.sprite = "Sprites/coin", .size = {1.0f, 1.0f},
                                                                       .sortingOrder = kTileOrder});
                        // Turning on its edge: narrow, wide, narrow.
                        face.addComponent<Animator>().addState(
                            AnimationClip("Spin", 1.2f, true)
                                .scale("", {{0, {1, 1}}, {0.3f, {0.25f, 1}}, {0.6f, {1, 1}}, {0.9f, {0.25f, 1}}, {1.2f, {1, 1}}},
                                       Ease::InOut));
                    }};
}

// The lambda can run after this call has returned, so it captures by value. Only the pointer of
// sprite is copied: the text must outlive the template, as the literals in colorTable() do. The
// collider is kObstacleBox whatever the size; size only scales the picture and its shadow's width.
Template RoadTiles::obstacle(const char* sprite, float size) {
    return Template{"Obstacle", [sprite, size](GameObject& root) {
                        root.tag = "Enemy";
                        root.addComponent<YesNoEnemy>();
                        trigger(root, kObstacleBox);
                        part(root, "ObstacleShadow", {0, -0.45f},
                             {.shape = SpriteRenderer::Shape::RoundedRect, .color = Color{40, 40, 60, 60},
                              .size = {size * 0.75f, 0.2f}, .sortingOrder = kTileOrder - 1});
                        part(root, "ObstaclePicture", {0, 0.1f}, {.sprite = sprite, .size = {size, size}, .sortingOrder = kTileOrder});
                    }};
}

// The origin is on the middle lane, and the band is 3 * 2 = 6 units high, the full road. Contact
// makes the car call GenerateQuestion() and leaves this object in place.
Template RoadTiles::questionStart() {
    return Template{"QuestionStart", [](GameObject& root) {
                        root.tag = "QuestionStart";
                        trigger(root, kAcrossRoad);
                        // A blue band painted across the three lanes, and the question sign.
                        part(root, "QuestionBand", {},
                             {.shape = SpriteRenderer::Shape::Rect, .color = Color{58, 134, 255, 90},
                              .size = {0.8f, 3 * kLaneSpacing}, .sortingOrder = kMarkOrder});
                        // Lane -1 gives QuestionMark0 at y = -2, the bottom lane; lane 1 gives
                        // QuestionMark2 at the top.
                        for (int lane = -1; lane <= 1; ++lane)
                            part(root, "QuestionMark" + std::to_string(lane + 1), {0, lane * kLaneSpacing},
                                 {.sprite = "Sprites/question", .color = Color{255, 255, 255, 150}, .size = {0.7f, 0.7f},
                                  .sortingOrder = kMarkOrder + 1});
                        roadSign(root, "Sprites/question", 1.4f);
                    }};
}

Template RoadTiles::lock() {
    return Template{"Lock", [](GameObject& root) {
                        // The tag, not the template's name, is what the car tests: "questionend"
                        // spends a key and destroys this lock, or crashes the car when it has
                        // none.
                        root.tag = "QuestionEnd";
                        trigger(root, kLockBox);
                        // One lane's piece of a gate across the road, the padlock on it.
                        part(root, "GateBar", {},
                             {.shape = SpriteRenderer::Shape::RoundedRect, .color = Color::hex(0x8E6CEF),
                              .size = {0.45f, kLaneSpacing}, .sortingOrder = kTileOrder - 1});
                        // The bar behind is 2 units high, one lane's spacing, so locks placed in
                        // all three lanes join into one gate.
                        GameObject& padlock = part(root, "Padlock", {0, 0.05f},
                                                   {.sprite = "Sprites/lock", .size = {1.2f, 1.2f}, .sortingOrder = kTileOrder});
                        padlock.addComponent<Animator>().addState(
                            AnimationClip("Wobble", 1.6f, true).rotation("", {{0, -5}, {0.8f, 5}, {1.6f, -5}}, Ease::InOut));
                    }};
}

Template RoadTiles::finish() {
    return Template{"Finish", [](GameObject& root) {
                        root.tag = "Finish";
                        trigger(root, kAcrossRoad);
                        // A chequered line across the road between two flags.
                        constexpr float cell = 0.5f;
                        // 3 * 2 / 0.5 gives 12 rows. Their centres run from (0 - 6 + 0.5) * 0.5 =
                        // -2.75 to 2.75, so the cells fill -3 to 3 around the middle lane; the two
                        // columns sit at x = -0.25 and 0.25.
                        const int rows = static_cast<int>(3 * kLaneSpacing / cell);
                        for (int r = 0; r < rows; ++r)
                            for (int c = 0; c < 2; ++c)
                                part(root, "Check", {(c - 0.5f) * cell, (r - rows * 0.5f + 0.5f) * cell},
                                     {.shape = SpriteRenderer::Shape::Rect,
                                      .color = (r + c) % 2 ? Color::hex(0x2F4A6D) : Color::hex(0xFFFFFF),
                                      .size = {cell, cell}, .sortingOrder = kMarkOrder});
                        roadSign(root, "Sprites/finish", 1.8f);
                    }};
}

// A separate object, because the car destroys the coin right after spawning this.
Template RoadTiles::coinEffect() {
    return Template{"CoinEffect", [](GameObject& root) {
                        GameObject& face = part(root, "FlyingCoin", {}, {.sprite = "Sprites/coin", .size = {1.0f, 1.0f},
                                                                         .sortingOrder = kEffectOrder});
                        // Stays opaque until 0.35, then fades to nothing at 0.6, the clip's end,
                        // while rising 1.6 units and shrinking; the picture is already gone when
                        // the root goes at 1.0.
                        face.addComponent<Animator>().addState(
                            AnimationClip("Fly", 0.6f)
                                .position("", {{0, {0, 0}}, {0.6f, {0, 1.6f}}}, Ease::InOut)
                                .scale("", {{0, {1, 1}}, {0.15f, {1.3f, 1.3f}}, {0.6f, {0.6f, 0.6f}}})
                                .alpha("", {{0, 1}, {0.35f, 1}, {0.6f, 0}}));
                        ParticleSettings shine = ParticleSettings::sparkles();
                        shine.count = 10;
                        shine.speed = {1.5f, 3};
                        // Keep this below the AutoDestroy time, or sparks are cut off with the
                        // root.
                        shine.lifetime = {0.3f, 0.5f};
                        root.addComponent<ParticleSystem>(shine).sortingOrder = kEffectOrder + 1;
                        sound(root, "Sounds/coin", 0.8f);
                        root.addComponent<AutoDestroy>(1.0f);
                    }};
}

Template RoadTiles::openLockEffect() {
    return Template{"OpenLockEffect", [](GameObject& root) {
                        GameObject& padlock = part(root, "OpeningLock", {}, {.sprite = "Sprites/lock", .size = {1.2f, 1.2f},
                                                                            .sortingOrder = kEffectOrder});
                        // The padlock tilts 40 degrees while it flies off and is invisible by 0.8,
                        // before the root is removed at 1.2.
                        padlock.addComponent<Animator>().addState(
                            AnimationClip("Open", 0.8f)
                                .position("", {{0, {0, 0}}, {0.8f, {0.6f, 1.8f}}}, Ease::InOut)
                                .rotation("", {{0, 0}, {0.8f, -40}})
                                .scale("", {{0, {1, 1}}, {0.2f, {1.4f, 1.4f}}, {0.8f, {0.9f, 0.9f}}})
                                .alpha("", {{0, 1}, {0.5f, 1}, {0.8f, 0}}));
                        ParticleSettings stars = ParticleSettings::sparkles();
                        stars.count = 18;
                        root.addComponent<ParticleSystem>(stars).sortingOrder = kEffectOrder + 1;
                        sound(root, "Sounds/star");
                        root.addComponent<AutoDestroy>(1.2f);
                    }};
}

// Stands in for the car, which gameoverCrash() deactivates at the same position. The burst fades
// out by 0.6, while the wreck, drawn one order below it, has no alpha keys and so remains visible.
Template RoadTiles::crashEffect() {
    return Template{"DestroyEffect", [](GameObject& root) {
                        part(root, "Bang", {}, {.sprite = "Sprites/impact", .size = {2.2f, 2.2f}, .sortingOrder = kEffectOrder})
                            .addComponent<Animator>()
                            .addState(AnimationClip("Bang", 0.6f)
                                          .scale("", {{0, {0.3f, 0.3f}}, {0.15f, {1.3f, 1.3f}}, {0.6f, {1, 1}}}, Ease::InOut)
                                          .alpha("", {{0, 1}, {0.4f, 1}, {0.6f, 0}}));
                        // The car tumbles over and stays lying on the road.
                        part(root, "CrashedCar", {}, {.sprite = "Sprites/road_car", .size = {2.0f, 2.0f},
                                                      .sortingOrder = kEffectOrder - 1})
                            .addComponent<Animator>()
                            .addState(AnimationClip("Tumble", 0.7f)
                                          .position("", {{0, {0, 0}}, {0.3f, {0.5f, 0.9f}}, {0.7f, {0.8f, -0.1f}}})
                                          .rotation("", {{0, 0}, {0.7f, -160}}));
                        ParticleSettings puff = ParticleSettings::softPuff();
                        root.addComponent<ParticleSystem>(puff).sortingOrder = kEffectOrder + 1;
                        sound(root, "Sounds/hit");
                        // Far longer than the 0.7 tumble, because the wreck is a child of this
                        // root and vanishes with it.
                        root.addComponent<AutoDestroy>(10.0f);
                    }};
}
