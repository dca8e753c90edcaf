// The sparkle of a new question and the burst of a wrongly touched object.
#include "games/collect/CollectEffects.h"

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/AutoDestroy.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/UIParticles.h"
#include "games/collect/ParentPop.h"

using namespace eng;

namespace {
// Builds two short-lived effects from the engine's particle presets, changing only the settings
// that matter here. One is a widget effect for a panel, the other a world effect with bits, puff
// and cross in layers; each root carries an AutoDestroy, so whoever creates one need not remove
// it.
constexpr float kPanelEffectSeconds = 1.0f;
constexpr float kBurstSeconds = 1.0f;
} // namespace

Template CollectEffects::newKind() {
    return Template{"NewObjParticleEffect", [](GameObject& root) {
                        UiFactory::rectOf(root).place({.size = {300, 300}});
                        ParticleSettings sparkles = ParticleSettings::sparkles();
                        sparkles.count = 26;
                        sparkles.spawnRadius = 0.9f;
                        root.addComponent<UIParticles>(sparkles);
                        // Acts on the parent, so the effect has to be created under the widget
                        // that should swell.
                        root.addComponent<ParentPop>();
                        root.addComponent<AutoDestroy>(kPanelEffectSeconds);
                    }};
}

Template CollectEffects::burst() {
    return Template{"destroyffect", [](GameObject& root) {
                        ParticleSettings bits = ParticleSettings::confetti();
                        bits.count = 22;
                        // Thrown in all directions, then pulled down by the gravity set below.
                        bits.angle = {0, 360};
                        bits.speed = {2.5f, 5.5f};
                        bits.lifetime = {0.4f, 0.8f};
                        bits.gravity = {0, -6};
                        bits.startSize = {0.18f, 0.32f};
                        bits.colors = {Color::hex(0xF25F5C), Color::hex(0xFF9F1C), Color::hex(0xFFC83D),
                                       Color::hex(0xFFFFFF)};
                        root.addComponent<ParticleSystem>(bits).sortingOrder = kBurstOrder;
                        // A child of the root, as is the cross, so both follow its position and go
                        // when it is removed. The layers are drawn bits first (20), then puff
                        // (21), then cross (22), which keeps the cross readable.
                        GameObject& puff = root.engine().createObject("Puff", &root);
                        ParticleSettings cloud = ParticleSettings::softPuff();
                        cloud.count = 8;
                        cloud.startSize = {0.6f, 0.9f};
                        puff.addComponent<ParticleSystem>(cloud).sortingOrder = kBurstOrder + 1;
                        // A red cross where it was: "not that one".
                        GameObject& cross = root.engine().createObject("Cross", &root);
                        SpriteRenderer::addTo(cross, {.sprite = "Sprites/no",
                                                      .shape = SpriteRenderer::Shape::Rect,
                                                      .size = {1.3f, 1.3f},
                                                      .sortingOrder = kBurstOrder + 2});
                        // The cross pops in within 0.25 s, stays solid until 0.5 s and is gone at
                        // 0.8 s, when the last bits die too. That is before the removal at 1 s, so
                        // nothing of them is cut off; a longer clip needs a larger kBurstSeconds.
                        root.addComponent<Animator>().addState(
                            AnimationClip("Burst", 0.8f)
                                .scale("Cross", {{0, {0.4f, 0.4f}}, {0.12f, {1.15f, 1.15f}}, {0.25f, {1, 1}}})
                                .alpha("Cross", {{0, 1}, {0.5f, 1}, {0.8f, 0}}));
                        root.addComponent<AutoDestroy>(kBurstSeconds);
                    }};
}
