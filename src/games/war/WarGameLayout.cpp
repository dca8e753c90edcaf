// The war game's scene: world, figures, question card and answer buttons, wired to the rules.
#include "games/war/WarGameLayout.h"

#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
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
#include "kit/AnswerFeedback.h"
#include "kit/CoinController.h"
#include "kit/SceneKit.h"
#include "kit/ScoreController.h"
#include "kit/ScreenEdgeColliders.h"

using namespace eng;

namespace {
constexpr Color kSpace = Color::hex(0xC9D4FF);
constexpr Color kGround = Color::hex(0x8EDB8A);
constexpr Color kGroundDark = Color::hex(0x6CC46F);
constexpr Color kMeadow = Color::hex(0xC8EFC0);
constexpr Color kCard = Color::hex(0xFFF7DE);
const Color kAnswerColors[] = {SceneKit::Blue, SceneKit::Orange, SceneKit::Purple, Color::hex(0x1FB5A8)};

// World places, units: the hero at the left, the first enemy place right of the middle.
constexpr Vec2 kPlayerAt{-3.5f, 3.6f};
constexpr Vec2 kEnemiesAt{0.9f, 3.0f};
constexpr Vec2 kEnemySpacing{1.65f, 0};

SpriteRenderer& shape(Scene& scene, const std::string& name, SpriteRenderer::Shape form, Vec2 at, Vec2 size,
                      Color color, int order) {
    GameObject& o = scene.createObject(name);
    o.setPosition(at);
    SpriteRenderer& s = o.addComponent<SpriteRenderer>();
    s.shape = form;
    s.size = size;
    s.color = color;
    s.sortingOrder = order;
    return s;
}

SpriteRenderer& picture(Scene& scene, const std::string& name, const std::string& sprite, Vec2 at, float size,
                        int order, uint8_t alpha = 255) {
    SpriteRenderer& s = shape(scene, name, SpriteRenderer::Shape::Rect, at, {size, size}, Color{255, 255, 255, alpha}, order);
    s.sprite = sprite;
    return s;
}

void backdrop(Scene& scene) {
    shape(scene, "Planet", SpriteRenderer::Shape::Circle, {3.7f, 5.7f}, {1.7f, 1.7f}, Color::hex(0xFFD6E8), -30);
    shape(scene, "PlanetSpot", SpriteRenderer::Shape::Circle, {3.4f, 5.95f}, {0.5f, 0.5f}, Color::hex(0xFFBCD9), -29);
    shape(scene, "Moon", SpriteRenderer::Shape::Circle, {-0.4f, 5.9f}, {0.7f, 0.7f}, Color::hex(0xFFF3B0), -30);
    const Vec2 twinkles[] = {{-2.2f, 6.9f}, {0.2f, 7.6f}, {1.9f, 6.4f}, {-0.9f, 5.6f}, {4.6f, 5.4f}, {-4.8f, 5.3f}};
    for (int i = 0; i < 6; ++i)
        picture(scene, "Twinkle" + std::to_string(i), "Sprites/sparkle", twinkles[i], 0.45f + 0.1f * (i % 3), -28, 200);
    picture(scene, "Cloud", "Sprites/cloud", {-1.2f, 6.6f}, 1.6f, -27, 230);
    for (int i = 0; i < 5; ++i)
        shape(scene, "Hill" + std::to_string(i), SpriteRenderer::Shape::Circle, {-5.4f + 2.7f * i, 1.2f}, {3.4f, 2.6f},
              i % 2 ? kGround : kGroundDark, -21);
    shape(scene, "Ground", SpriteRenderer::Shape::Rect, {0, -4.0f}, {11, 10.8f}, kGround, -20);
    shape(scene, "Meadow", SpriteRenderer::Shape::Rect, {0, -5.6f}, {11, 8.4f}, kMeadow, -19);
    picture(scene, "Flower0", "Sprites/flower", {-1.1f, 1.7f}, 0.6f, -18);
    picture(scene, "Flower1", "Sprites/flower", {5.0f, 1.6f}, 0.5f, -18);
}

void answerButtons(GameObject& canvas, WarGameController& game) {
    AudioSystem& audio = canvas.engine().audio();
    AudioClip* right = audio.load("Sounds/right");
    AudioClip* wrong = audio.load("Sounds/wrong");
    for (int i = 0; i < 4; ++i) {
        float dx = i % 2 ? 250.0f : -250.0f, y = 1425.0f + 280.0f * static_cast<float>(i / 2);
        Image& face = UiFactory::box(canvas, "OptionButton" + std::to_string(i), 0.5f, 0, 470, 240, kAnswerColors[i], 70, dx, y);
        face.gradient = true;
        face.colorBottom = Color::lerp(kAnswerColors[i], Color{0, 0, 0}, 0.15f);
        face.shadowOffset = 12;
        face.outlineWidth = 8;
        face.outlineColor = Color{255, 255, 255, 220};
        Label& text = UiFactory::label(face.gameObject(), "Options" + std::to_string(i), "", 120, SceneKit::White, 0.5f,
                                       0.5f, 430, 210);
        text.bestFit = true;
        text.shadowOffset = 6;
        game.Options.push_back(&text);
        AnswerFeedback& feedback = face.gameObject().addComponent<AnswerFeedback>();
        feedback.RightSound = right;
        feedback.WrongSound = wrong;
    }
}

Image& progressBar(GameObject& canvas) {
    Image& track = UiFactory::box(canvas, "LevelStatusTrack", 0.5f, 0, 800, 64, Color{255, 255, 255, 200}, 32, -20, 250);
    track.outlineWidth = 6;
    track.outlineColor = SceneKit::White;
    Image& fill = UiFactory::box(track.gameObject(), "LevelStatus", 0.5f, 0.5f, 780, 46, SceneKit::Green, 23);
    fill.gradient = true;
    fill.color = Color::hex(0x7BE07F);
    fill.colorBottom = Color::hex(0x3FB35A);
    fill.fillMethod = Image::Fill::Horizontal;
    fill.setFillAmount(0);
    UiFactory::picture(canvas, "LevelStatusGoal", "Sprites/trophy", 0.5f, 0, 110, 110, 430, 250);
    return fill;
}
} // namespace

Template WarGameLayout::divisionBoxes() {
    return Template{"dividedBy", [](GameObject& root) {
                        RectTransform& rt = UiFactory::rectOf(root);
                        rt.place(0.5f, 0.5f, 700, 280);
                        auto piece = [&root](const char* name, float dx, float dy) {
                            Label& l = UiFactory::label(root, name, "", 112, SceneKit::Ink, 0.5f, 0.5f, 260, 130, dx, dy);
                            l.bestFit = true;
                        };
                        // Written the way it is taught at school: the dividend left of the bar,
                        // the divisor above the line on the right and the result below it.
                        piece("1", 50, -60);
                        piece("2", 350, -60);
                        piece("3", 350, 70);
                        UiFactory::box(root, "Bar", 0.5f, 0.5f, 12, 250, SceneKit::Orange, 6, 200, 0);
                        UiFactory::box(root, "Line", 0.5f, 0.5f, 300, 12, SceneKit::Orange, 6, 350, 5);
                    }};
}

void WarGameLayout::build(Scene& scene) {
    SceneKit::camera(scene, kSpace);
    SceneKit::settings(scene);
    scene.createObject("ScreenEdgeColliders").addComponent<ScreenEdgeColliders>();
    backdrop(scene);

    Player& player = WarFigures::player(scene, kPlayerAt.x, kPlayerAt.y);
    GameObject& spawner = scene.createObject("enemyController");
    spawner.setPosition(kEnemiesAt);
    EnemyController& enemies = spawner.addComponent<EnemyController>();
    for (int kind = 1; kind <= 4; ++kind) enemies.EnemyList.push_back(WarFigures::enemy(kind));
    enemies.EnemySpacing = kEnemySpacing;

    GameObject& canvas = UiFactory::canvas(scene, "GameCanvas", 5);
    Image& card = UiFactory::box(canvas, "QuestionCard", 0.5f, 0, 1000, 330, kCard, 60, 0, 1105);
    card.outlineWidth = 10;
    card.outlineColor = SceneKit::Orange;
    card.shadowOffset = 14;
    Label& question = UiFactory::label(card.gameObject(), "TextQuestion", "", 130, SceneKit::Ink, 0.5f, 0.5f, 940, 290);
    question.bestFit = true;
    question.minFontSize = 96;

    InGameHud hud = InGameUi::build(scene);
    GameObject& ctrl = scene.createObject("WarGameController");
    WarGameController& game = ctrl.addComponent<WarGameController>();
    ctrl.addComponent<CoinController>().CoinText = hud.coinText;
    ctrl.addComponent<ScoreController>().ScoreText = hud.scoreText;
    game.LevelStatus = &progressBar(canvas);
    game.TextQuestion = &question;
    answerButtons(canvas, game);
    game.player = &player;
    game.enemyController = &enemies;
    game.dividedBy = divisionBoxes();
    game.GameOverobj = hud.gameOverObj;
    game.ScoreEffect = WarEffects::scoreEffect();
    player.gameController = &game;
}
