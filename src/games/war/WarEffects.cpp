// The bullet and effect templates of the war game.
#include "games/war/WarEffects.h"

#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/AutoDestroy.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "games/war/Bullet_1.h"
#include "games/war/Bullet_2.h"
#include "games/war/Bullet_3.h"
#include "games/war/Bullet_4.h"
#include "games/war/Bullet_5.h"
#include "games/war/Bullet_6.h"
#include "kit/DefaultSettings.h"

using namespace eng;

namespace {
// Each function returns a Template, a name plus a function that fills a root object, so calling
// one here creates nothing in the scene yet. A bullet gets its picture, a trigger body and one of
// six behaviour classes, and carries the flash and impact templates along. Flash, impact and score
// effect are each a root driven by one short Animator clip, with a sound from the shared helper.
// The side that fired changes nothing but the collision bits.
constexpr int kBulletOrder = 15;
// Effects are drawn above bullets: the flash and score sparkles at 20, the impact picture at 21
// and its particles at 22.
constexpr int kEffectOrder = 20;

void sound(GameObject& o, const std::string& clip, float volume = 1) {
    AudioSource& a = o.addComponent<AudioSource>();
    a.clip = o.engine().audio().load(clip);
    a.volume = volume;
    // The group in DefaultSettings wins when it is set; otherwise the mixer's own effect group is
    // used, so the source has an output group in either case.
    a.outputGroup = DefaultSettings::Effect ? DefaultSettings::Effect : &o.engine().audio().mixer().effect();
}

// A kind outside 1 to 5 ends up as Bullet_6, while bullet() still puts the number given into the
// object's name and picture path. Callers therefore have to stay within 1 to 6.
BaseBullet& addBullet(GameObject& o, int kind) {
    switch (kind) {
    case 1: return o.addComponent<Bullet_1>();
    case 2: return o.addComponent<Bullet_2>();
    case 3: return o.addComponent<Bullet_3>();
    case 4: return o.addComponent<Bullet_4>();
    case 5: return o.addComponent<Bullet_5>();
    default: return o.addComponent<Bullet_6>();
    }
}
} // namespace

Template WarEffects::bullet(int kind, bool fromHero) {
    // The function runs after bullet() has returned, so kind and fromHero are captured by value.
    return Template{"Bullet_" + std::to_string(kind), [kind, fromHero](GameObject& root) {
                        root.tag = "Bullet";
                        SpriteRenderer::addTo(root, {.sprite = "Sprites/bullet_" + std::to_string(kind),
                                                     .size = {0.6f, 0.6f},
                                                     .sortingOrder = kBulletOrder});
                        Rigidbody2D& body = root.addComponent<Rigidbody2D>(BodyType::Dynamic);
                        // A dynamic body would otherwise be pulled down by gravity; frozen
                        // rotation keeps the picture from spinning.
                        body.setGravityScale(0);
                        body.setFreezeRotation(true);
                        CircleCollider2D& shape = root.addComponent<CircleCollider2D>(0.2f);
                        shape.isTrigger = true;
                        constexpr uint16_t bullets = HeroBulletCategory | EnemyBulletCategory;
                        shape.category = fromHero ? HeroBulletCategory : EnemyBulletCategory;
                        // Worked through for a hero's shot: both bullet bits give 0x0018, the
                        // hero's bit makes it 0x001A, and the inverse is 0xFFE5. An enemy's shot
                        // gives 0x001C and so 0xFFE3. The inversion happens in int, hence the cast
                        // back to 16 bits. Categories not named here remain in the mask.
                        shape.mask = static_cast<uint16_t>(~(bullets | (fromHero ? HeroCategory : EnemyCategory)));
                        BaseBullet& b = addBullet(root, kind);
                        // Templates are stored, not objects: no flash or impact exists until one
                        // of them is instantiated.
                        b.MuzzleFlare = muzzleFlare();
                        b.Impact = impact();
                    }};
}

Template WarEffects::muzzleFlare() {
    return Template{"MuzzleFlare", [](GameObject& root) {
                        SpriteRenderer::addTo(
                            root, {.sprite = "Sprites/sparkle", .size = {0.9f, 0.9f}, .sortingOrder = kEffectOrder});
                        // The empty path addresses the root itself. The flash has faded to nothing
                        // exactly when its clip ends at 0.3 seconds.
                        root.addComponent<Animator>().addState(
                            AnimationClip("Flash", 0.3f)
                                .scale("", {{0, {0.4f, 0.4f}}, {0.1f, {1.3f, 1.3f}}, {0.3f, {0.8f, 0.8f}}})
                                .alpha("", {{0, 1}, {0.12f, 1}, {0.3f, 0}}));
                        sound(root, "Sounds/shoot", 0.7f);
                    }};
}

Template WarEffects::impact() {
    return Template{
        "Impact", [](GameObject& root) {
            SpriteRenderer::addTo(root,
                                  {.sprite = "Sprites/impact", .size = {1.1f, 1.1f}, .sortingOrder = kEffectOrder + 1});
            root.addComponent<Animator>().addState(
                AnimationClip("Burst", 0.5f)
                    .scale("", {{0, {0.3f, 0.3f}}, {0.12f, {1.25f, 1.25f}}, {0.5f, {0.9f, 0.9f}}}, Ease::InOut)
                    .alpha("", {{0, 1}, {0.25f, 1}, {0.5f, 0}}));
            ParticleSettings bits = ParticleSettings::sparkles();
            bits.count = 12;
            bits.speed = {2, 4};
            bits.lifetime = {0.3f, 0.5f};
            bits.colors = {Color::hex(0xFFD54F), Color::hex(0xFF8A65), Color::hex(0xFFFFFF)};
            root.addComponent<ParticleSystem>(bits).sortingOrder = kEffectOrder + 2;
            sound(root, "Sounds/hit");
            // Longer than both the 0.5 second clip and the longest particle lifetime of 0.5, so
            // neither is cut short. Raise it if either of them grows.
            root.addComponent<AutoDestroy>(0.8f);
        }};
}

// Nothing in this template removes the effect; whoever instantiates it has to. WarGameController
// does so after two seconds, past the end of the 1.4 second clip.
Template WarEffects::scoreEffect() {
    return Template{
        "ScoreEffect", [](GameObject& root) {
            // The text gets a board of its own, so the clip can lift and scale it while the root
            // and its sparkles stay in place.
            GameObject& board = root.engine().createObject("ScoreCanvas", &root);
            Canvas& canvas = board.addComponent<Canvas>();
            canvas.worldSpace = true;
            board.addComponent<RectTransform>().sizeDelta = {360, 150};
            board.setLocalPosition({0, 1.6f});
            Label& label = UiFactory::fill(board, "ScoreEffectText").addComponent<Label>();
            label.text = "+100";
            label.setStyle(
                {.size = 110, .color = Color::hex(0xFFC83D), .shadow = 6, .shadowColor = Color{120, 60, 0, 120}});
            // The clip finds its targets by path from the root, so these strings must match the
            // object names given above. The text stays opaque until 0.9 seconds and is gone at
            // 1.4.
            root.addComponent<Animator>().addState(
                AnimationClip("Rise", 1.4f)
                    .position("ScoreCanvas", {{0, {0, 1.4f}}, {1.4f, {0, 3.2f}}}, Ease::InOut)
                    .scale("ScoreCanvas", {{0, {0.5f, 0.5f}}, {0.18f, {1.2f, 1.2f}}, {0.35f, {1, 1}}})
                    .alpha("ScoreCanvas/ScoreEffectText", {{0, 1}, {0.9f, 1}, {1.4f, 0}}));
            ParticleSettings sparkles = ParticleSettings::sparkles();
            sparkles.count = 20;
            root.addComponent<ParticleSystem>(sparkles).sortingOrder = kEffectOrder;
            sound(root, "Sounds/coin");
        }};
}
