// The collect game's scene: world, spawn points, basket, panel, bar and lives, wired to the rules.
#include "games/collect/CollectGameLayout.h"

#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/i18n/Translator.h"
#include "flow/InGameUi.h"
#include "games/collect/CollectEffects.h"
#include "games/collect/CollectGameManager.h"
#include "games/collect/CollectKinds.h"
#include "kit/HeartRow.h"
#include "kit/Palette.h"
#include "kit/SceneSetup.h"
#include "kit/WorldPictures.h"

using namespace eng;

namespace {
// Builds the whole scene in one pass: backdrop, spawn points, basket, in-game bar, then the
// CollectGameManager component and the widgets it drives. The helpers that receive the manager
// create widgets and store their addresses in its public fields, while the others return what they
// made for build() to link. The manager's start() reads those fields, so every link has to be set
// before it runs. Texts and pictures left blank here are filled in by the manager once a level is
// running.
constexpr Color kSky = Color::hex(0xBDE6FF);
constexpr Color kGrass = Color::hex(0x8EDB8A);
constexpr Color kGrassDark = Color::hex(0x6CC46F);
constexpr Color kCard = Color::hex(0xFFF7DE);

// World places, units (the camera shows x -5.4 to 5.4, y -9.6 to 9.6). The spawn points stand
// just off the left edge so objects slide in; the basket sits on the grass at the bottom right.
constexpr float kSpawnX = -6.3f;
// Index i belongs to the manager's factory i + 1, so the first spawn point is the highest and the
// third the lowest.
constexpr float kSpawnHeights[] = {2.4f, -0.8f, -4.0f};
constexpr Vec2 kBasketAt{3.6f, -7.8f};
constexpr float kBasketSize = 2.3f;
// Above the flying objects, so the collected ones drop into it.
constexpr int kBasketOrder = CollectKinds::kItemOrder + 5;

void backdrop(Scene& scene) {
    WorldPictures::worldSprite(scene, "Sun", {4.1f, 2.2f}, WorldPictures::worldPicture("Sprites/sun", 1.6f, -30));
    WorldPictures::worldSprite(scene, "Cloud0", {-2.6f, 3.3f}, WorldPictures::worldPicture("Sprites/cloud", 2.6f, -29, 220));
    WorldPictures::worldSprite(scene, "Cloud1", {2.4f, -2.3f}, WorldPictures::worldPicture("Sprites/cloud", 2.0f, -29, 200));
    WorldPictures::worldSprite(scene, "Cloud2", {-3.6f, -4.6f}, WorldPictures::worldPicture("Sprites/cloud", 1.7f, -29, 190));
    for (int i = 0; i < 5; ++i)
        WorldPictures::worldSprite(scene, "Hill" + std::to_string(i), {-5.4f + 2.7f * static_cast<float>(i), -7.0f},
                              {.shape = SpriteRenderer::Shape::Circle,
                               .color = i % 2 ? kGrass : kGrassDark,
                               .size = {3.4f, 2.4f},
                               .sortingOrder = -21});
    WorldPictures::worldSprite(
        scene, "Ground", {0, -8.7f},
        {.shape = SpriteRenderer::Shape::Rect, .color = kGrass, .size = {11, 2.2f}, .sortingOrder = -20});
    WorldPictures::worldSprite(scene, "Tree", {-4.4f, -6.2f}, WorldPictures::worldPicture("Sprites/tree", 2.6f, -19));
    WorldPictures::worldSprite(scene, "Flower0", {0.6f, -7.4f}, WorldPictures::worldPicture("Sprites/flower", 0.7f, -18));
    WorldPictures::worldSprite(scene, "Flower1", {1.7f, -8.0f}, WorldPictures::worldPicture("Sprites/flower", 0.55f, -18));
}

/// The collection point: a basket that hops when something lands in it.
GameObject& basket(Scene& scene) {
    GameObject& o = scene.createObject("FollowDestinationObj");
    o.setPosition(kBasketAt);
    SpriteRenderer::addTo(o, WorldPictures::worldPicture("Sprites/basket", kBasketSize, kBasketOrder));
    Animator& hop = o.addComponent<Animator>();
    hop.addState(AnimationClip("Idle", 0));
    hop.addState(AnimationClip("Catch", 0.3f).scale("", {{0, {1, 1}}, {0.1f, {1.12f, 0.9f}}, {0.3f, {1, 1}}}));
    hop.transitionOnTrigger(Animator::AnyState, "Catch", "Catch");
    hop.transitionOnEnd("Catch", "Idle");
    return o;
}

/// The wanted kind's picture, "×", how many, and its name.
void questionPanel(GameObject& canvas, CollectGameManager& game) {
    Image& card =
        UiFactory::box(canvas, "QuestionPanel", {.anchor = {0.5f, 0}, .size = {1000, 270}, .offset = {0, 335}},
                       {.color = kCard, .radius = 60, .outline = 10, .outlineColor = Palette::Orange, .shadow = 14});
    GameObject& panel = card.gameObject();
    game.ShouldSelectObj = &UiFactory::picture(panel, "ShouldSelectObj", "",
                                               {.anchor = {0, 0.5f}, .size = {220, 220}, .offset = {170, 0}},
                                               {.raycastTarget = false});
    UiFactory::label(panel, "Times", "×", {.anchor = {0, 0.5f}, .size = {100, 150}, .offset = {340, 0}},
                     {.size = 110, .color = Palette::Ink});
    game.QuestionCount =
        &UiFactory::label(panel, "QuestionCount", "", {.anchor = {0, 0.5f}, .size = {170, 230}, .offset = {455, 0}},
                          {.size = 190, .color = Palette::Orange, .shadow = 6, .shadowColor = Color{160, 80, 0, 90}});
    game.QuestionName =
        &UiFactory::label(panel, "QuestionName", "", {.anchor = {0, 0.5f}, .size = {420, 120}, .offset = {770, -35}},
                          {.size = 84, .color = Palette::Ink, .bestFit = true, .minSize = 48});
    UiFactory::label(panel, "QuestionHint", eng::tr("topla"), {.anchor = {0, 0.5f}, .size = {420, 80}, .offset = {770, 60}},
                     {.size = 56, .color = Palette::Purple});
}

/// The bar: it starts full and drains with each right touch, shown as the green share done
/// growing toward the basket.
Image& progressBar(GameObject& canvas) {
    Image& track = UiFactory::box(
        canvas, "barTrack", {.anchor = {0.5f, 0}, .size = {820, 64}, .offset = {-50, 530}},
        {.color = Color::hex(0x7BE07F), .bottom = Color::hex(0x3FB35A), .radius = 32, .outline = 6,
         .outlineColor = Palette::White, .raycastTarget = false});
    Image& left = UiFactory::box(track.gameObject(), "bar", {.size = {808, 52}},
                                 {.color = Color{255, 255, 255, 235}, .radius = 26, .raycastTarget = false});
    left.fillMethod = Image::Fill::Horizontal;
    left.fillReversed = true;
    left.setFillAmount(1);
    UiFactory::picture(canvas, "barGoal", "Sprites/basket",
                       {.anchor = {0.5f, 0}, .size = {120, 120}, .offset = {425, 530}}, {.raycastTarget = false});
    return left;
}

/// The lives: a row of hearts and their number, on a pill at the bottom left.
void lives(GameObject& canvas, CollectGameManager& game) {
    Image& pill = UiFactory::box(canvas, "HealBadge", {.anchor = {0, 1}, .size = {620, 130}, .offset = {340, -95}},
                                 {.color = Color{255, 255, 255, 235},
                                  .radius = 65,
                                  .outline = 6,
                                  .outlineColor = Palette::Red,
                                  .shadow = 8,
                                  .raycastTarget = false});
    game.Hearts = &HeartRow::build(pill.gameObject(), {.count = game.FirstHealCount, .size = 72, .offset = {68, 0}});
    game.Heal = &UiFactory::label(pill.gameObject(), "Heal", "",
                                  {.anchor = {1, 0.5f}, .size = {110, 110}, .offset = {-65, 0}},
                                  {.size = 84, .color = Palette::Red});
}

void sounds(Scene& scene, CollectGameManager& game) {
    AudioSystem& audio = scene.engine().audio();
    // sound() searches by status and takes the first match, so the order is free but both statuses
    // must be present: linked() asks for each.
    game.SoundEffects = {{.clip = audio.load("Sounds/right"), .AnwersStatus = EnumAnwersStatus::CORRECT},
                         {.clip = audio.load("Sounds/wrong"), .AnwersStatus = EnumAnwersStatus::WRONG}};
}
} // namespace

void CollectGameLayout::build(Scene& scene) {
    SceneSetup::camera(scene, kSky);
    SceneSetup::settings(scene);
    backdrop(scene);

    GameObject* spawn[3];
    for (int i = 0; i < 3; ++i) {
        spawn[i] = &scene.createObject("factory" + std::to_string(i + 1) + "Obj");
        spawn[i]->setPosition({kSpawnX, kSpawnHeights[i]});
    }
    GameObject& destination = basket(scene);

    GameObject& canvas = UiFactory::canvas(scene, "GameCanvas", {.sortingOrder = InGameUi::kCanvasOrder - 5});
    InGameHud hud = InGameUi::build(scene);
    GameObject& ctrl = scene.createObject("CollectGameManager");
    CollectGameManager& game = ctrl.addComponent<CollectGameManager>();
    hud.addCounters(ctrl);
    game.factory1Obj = spawn[0];
    game.factory2Obj = spawn[1];
    game.factory3Obj = spawn[2];
    game.FollowDestinationObj = &destination;
    game.GameOverobj = hud.gameOverObj;
    game.GameItems = CollectKinds::models();
    game.NewObjParticleEffect = CollectEffects::newKind();
    game.destroyffect = CollectEffects::burst();
    questionPanel(canvas, game);
    game.bar = &progressBar(canvas);
    lives(canvas, game);
    sounds(scene, game);
}
