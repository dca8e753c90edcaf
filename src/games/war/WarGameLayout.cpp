// The war game's scene: world, figures, question card and answer buttons, wired to the rules.
#include "games/war/WarGameLayout.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/SpriteRenderer.h"
#include "flow/InGameUi.h"
#include "games/war/EnemyController.h"
#include "games/war/Player.h"
#include "games/war/WarEffects.h"
#include "games/war/WarFigures.h"
#include "games/war/WarGameController.h"
#include "kit/AnswerMoment.h"
#include "kit/DivisionLayout.h"
#include "kit/Palette.h"
#include "kit/Panels.h"
#include "kit/SceneSetup.h"
#include "kit/ScreenEdgeColliders.h"
#include "kit/WorldPictures.h"

using namespace eng;

namespace {
constexpr Color kSpace = Color::hex(0xC9D4FF);
constexpr Color kGround = Color::hex(0x8EDB8A);
constexpr Color kGroundDark = Color::hex(0x6CC46F);
constexpr Color kMeadow = Color::hex(0xC8EFC0);
constexpr Color kCard = Color::hex(0xFFF7DE);
constexpr DivisionStyle kDivision{.height = 280, .pieceHeight = 130, .textSize = 112, .numbersY = -60, .resultY = 70,
                                  .barHeight = 250, .lineY = 5};
const Color kAnswerColors[] = {Palette::Blue, Palette::Orange, Palette::Purple, Color::hex(0x1FB5A8)};

// World places, units: the hero at the left, the first enemy place right of the middle.
constexpr Vec2 kPlayerAt{-3.5f, 3.6f};
constexpr Vec2 kEnemiesAt{0.9f, 3.0f};
// Wider than the enemies' trigger boxes of 1.4, so two enemies one step apart leave 0.25 units
// between them.
constexpr Vec2 kEnemySpacing{1.65f, 0};

SpriteDef circle(Vec2 size, Color color, int order) {
    return {.shape = SpriteRenderer::Shape::Circle, .color = color, .size = size, .sortingOrder = order};
}

SpriteDef square(Vec2 size, Color color, int order) {
    return {.shape = SpriteRenderer::Shape::Rect, .color = color, .size = size, .sortingOrder = order};
}

void backdrop(Scene& scene) {
    WorldPictures::worldSprite(scene, "Planet", {3.7f, 5.7f}, circle({1.7f, 1.7f}, Color::hex(0xFFD6E8), -30));
    WorldPictures::worldSprite(scene, "PlanetSpot", {3.4f, 5.95f}, circle({0.5f, 0.5f}, Color::hex(0xFFBCD9), -29));
    WorldPictures::worldSprite(scene, "Moon", {-0.4f, 5.9f}, circle({0.7f, 0.7f}, Color::hex(0xFFF3B0), -30));
    const Vec2 twinkles[] = {{-2.2f, 6.9f}, {0.2f, 7.6f}, {1.9f, 6.4f}, {-0.9f, 5.6f}, {4.6f, 5.4f}, {-4.8f, 5.3f}};
    for (int i = 0; i < 6; ++i)
        WorldPictures::worldSprite(scene, "Twinkle" + std::to_string(i), twinkles[i],
                              WorldPictures::worldPicture("Sprites/sparkle", 0.45f + 0.1f * (i % 3), -28, 200));
    WorldPictures::worldSprite(scene, "Cloud", {-1.2f, 6.6f}, WorldPictures::worldPicture("Sprites/cloud", 1.6f, -27, 230));
    for (int i = 0; i < 5; ++i)
        WorldPictures::worldSprite(scene, "Hill" + std::to_string(i), {-5.4f + 2.7f * i, 1.2f},
                              circle({3.4f, 2.6f}, i % 2 ? kGround : kGroundDark, -21));
    WorldPictures::worldSprite(scene, "Ground", {0, -4.0f}, square({11, 10.8f}, kGround, -20));
    WorldPictures::worldSprite(scene, "Meadow", {0, -5.6f}, square({11, 8.4f}, kMeadow, -19));
    WorldPictures::worldSprite(scene, "Flower0", {-1.1f, 1.7f}, WorldPictures::worldPicture("Sprites/flower", 0.6f, -18));
    WorldPictures::worldSprite(scene, "Flower1", {5.0f, 1.6f}, WorldPictures::worldPicture("Sprites/flower", 0.5f, -18));
}

void answerButtons(GameObject& canvas, WarGameController& game) {
    for (int i = 0; i < 4; ++i) {
        // Two columns of two, left and right of the middle.
        const Vec2 offset{i % 2 ? 250.0f : -250.0f, 1425.0f + 280.0f * static_cast<float>(i / 2)};
        Image& face = UiFactory::box(canvas, "OptionButton" + std::to_string(i),
                                     {.anchor = {0.5f, 0}, .size = {470, 240}, .offset = offset},
                                     {.color = kAnswerColors[i],
                                      .bottom = Color::lerp(kAnswerColors[i], Color{0, 0, 0}, 0.15f),
                                      .radius = 70,
                                      .outline = 8,
                                      .outlineColor = Color{255, 255, 255, 220},
                                      .shadow = 12});
        game.Options.push_back(
            &UiFactory::label(face.gameObject(), "Options" + std::to_string(i), "", {.size = {430, 210}},
                              {.size = 120, .color = Palette::White, .bestFit = true, .shadow = 6}));
    }
}
} // namespace

void WarGameLayout::build(Scene& scene) {
    SceneSetup::camera(scene, kSpace);
    SceneSetup::settings(scene);
    scene.createObject("ScreenEdgeColliders").addComponent<ScreenEdgeColliders>();
    backdrop(scene);

    Player& player = WarFigures::player(scene, kPlayerAt);
    GameObject& spawner = scene.createObject("enemyController");
    spawner.setPosition(kEnemiesAt);
    EnemyController& enemies = spawner.addComponent<EnemyController>();
    for (int kind = 1; kind <= 4; ++kind) enemies.EnemyList.push_back(WarFigures::enemy(kind));
    enemies.EnemySpacing = kEnemySpacing;

    // Under the shared in-game canvas.
    GameObject& canvas = UiFactory::canvas(scene, "GameCanvas", {.sortingOrder = InGameUi::kCanvasOrder - 5});
    Image& card =
        UiFactory::box(canvas, "QuestionCard", {.anchor = {0.5f, 0}, .size = {1000, 330}, .offset = {0, 1105}},
                       {.color = kCard, .radius = 60, .outline = 10, .outlineColor = Palette::Orange, .shadow = 14});
    Label& question = UiFactory::label(card.gameObject(), "TextQuestion", "", {.size = {940, 290}},
                                       {.size = 130, .color = Palette::Ink, .bestFit = true, .minSize = 96});

    InGameHud hud = InGameUi::build(scene);
    GameObject& ctrl = scene.createObject("WarGameController");
    WarGameController& game = ctrl.addComponent<WarGameController>();
    hud.addCounters(ctrl);
    game.LevelStatus = &Panels::progressBar(canvas);
    game.TextQuestion = &question;
    answerButtons(canvas, game);
    game.player = &player;
    game.enemyController = &enemies;
    game.division.dividedBy = DivisionLayout::boxes(kDivision);
    game.GameOverobj = hud.gameOverObj;
    game.ScoreEffect = WarEffects::scoreEffect();
    game.answerMoment = &ctrl.addComponent<AnswerMoment>();
    // Through a Ref: a hero that outlives its game reports to no one.
    player.onLost = [game = eng::Ref<WarGameController>(&game)] {
        if (game) game->GameOver(false);
    };
}
