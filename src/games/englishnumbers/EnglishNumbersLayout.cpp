// The listening game's scene: bar, tries, speaker and number grid, wired to the rules.
#include "games/englishnumbers/EnglishNumbersLayout.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/i18n/Translator.h"
#include "flow/InGameUi.h"
#include "games/englishnumbers/EnglishNumberGameController.h"
#include "games/englishnumbers/ListenPulse.h"
#include "kit/AnswerFeedback.h"
#include "kit/AnswerMoment.h"
#include "kit/Badges.h"
#include "kit/Buttons.h"
#include "kit/HeartRow.h"
#include "kit/Icons.h"
#include "kit/Palette.h"
#include "kit/Panels.h"
#include "kit/SceneSetup.h"

using namespace eng;

namespace {
constexpr Color kSkyTop = Color::hex(0xEFEAFF);
constexpr Color kSkyBottom = Color::hex(0xD8CCFF);
constexpr Color kAccent = Color::hex(0x7A5CE0);
// One colour per column, so neighbours never look alike; none near the green of a right
// answer or the red of a wrong one.
const Color kButtonColors[] = {Palette::Blue, Palette::Orange, Color::hex(0x00A3C4), Color::hex(0xC44FB0),
                               Palette::Purple};
constexpr int kColumns = 5;
constexpr Vec2 kCell{192, 250};

AnimationClip idle() {
    // Holding the rest pose each frame also undoes a press squash cut short by a hop.
    return AnimationClip("Idle", 0)
        .scale("", {{0, {1, 1}}})
        .position("", {{0, {0, 0}}})
        .rotation("", {{0, 0}});
}

AnimationClip hop() {
    return AnimationClip("True", 0.36f)
        .scale("", {{0, {1, 1}}, {0.1f, {1.18f, 1.18f}}, {0.22f, {0.94f, 0.94f}}, {0.36f, {1, 1}}}, Ease::InOut)
        .position("", {{0, {0, 0}}, {0.1f, {0, -26}}, {0.36f, {0, 0}}}, Ease::InOut);
}

/// A miss: a little squash (the answer moment shakes the button sideways).
AnimationClip shake() {
    return AnimationClip("Fail", 0.42f)
        .scale("", {{0, {1, 1}}, {0.1f, {0.9f, 0.9f}}, {0.42f, {1, 1}}}, Ease::InOut)
        .rotation("", {{0, 0}, {0.06f, 4}, {0.12f, -4}, {0.24f, 2}, {0.42f, 0}});
}

void motions(GameObject& button) {
    Animator& anim = button.addComponent<Animator>();
    // The motion finishes even when the answer ends the run and the result stops the game.
    anim.unscaledTime = true;
    anim.addState(idle()).addState(hop()).addState(shake());
    anim.transitionOnTrigger(Animator::AnyState, "True", "True").transitionOnEnd("True", "Idle");
    anim.transitionOnTrigger(Animator::AnyState, "Fail", "Fail").transitionOnEnd("Fail", "Idle");
}

/// The bar of questions still to go; it empties towards the trophy at its left.
Image& questionsBar(GameObject& canvas) {
    UiFactory::picture(canvas, "barGoal", "Sprites/trophy", {.anchor = {0.5f, 0}, .size = {120, 120}, .offset = {-430, 262}});
    Image& track = UiFactory::box(
        canvas, "barTrack", {.anchor = {0.5f, 0}, .size = {800, 66}, .offset = {60, 262}},
        {.color = Color{255, 255, 255, 210}, .radius = 33, .outline = 6, .outlineColor = Palette::White, .shadow = 4});
    Image& fill = UiFactory::box(track.gameObject(), "bar", {.size = {780, 46}},
                                 {.color = Color::hex(0xFFC83D), .bottom = Color::hex(0xFF9F1C), .radius = 23});
    fill.fillMethod = Image::Fill::Horizontal;
    fill.setFillAmount(1);
    return fill;
}

/// The tries as a number on a heart badge and as a row of hearts beside it.
HeartRow& tries(GameObject& canvas, EnglishNumberGameController& game) {
    GameObject& row = UiFactory::rect(canvas, "TriesRow", {.anchor = {0.5f, 0}, .size = {860, 130}, .offset = {0, 400}});
    game.Heal = &Badges::badge(row, "Heal",
                                 {.icon = "Sprites/heart", .anchor = {0, 0.5f}, .offset = {135, 0}, .ring = Palette::Red});
    game.Heal->text = std::to_string(EnglishNumberGameController::kTries);
    return HeartRow::build(row, {.count = EnglishNumberGameController::kTries, .size = 92, .offset = {335, 0}});
}

/// The big speaker: tapping it says the question again; it breathes while the voice plays.
void speaker(GameObject& canvas, EnglishNumberGameController& game, AudioSource& voice) {
    UiFactory::label(canvas, "Prompt", eng::tr("Dinle ve duyduğun sayıya dokun!"),
                     {.anchor = {0.5f, 0}, .size = {980, 100}, .offset = {0, 545}},
                     {.size = 60, .color = Palette::Ink, .bestFit = true});
    Image& disc = UiFactory::box(canvas, "ReplayButton", {.anchor = {0.5f, 0}, .size = {420, 420}, .offset = {0, 860}},
                                 {.color = Palette::White,
                                  .bottom = Color::hex(0xF1ECFF),
                                  .radius = 210,
                                  .outline = 14,
                                  .outlineColor = kAccent,
                                  .shadow = 16});
    disc.gameObject().addComponent<Button>().addListener([&game] { game.QuestionSoud(); });
    // The speaker symbol of the icon font, in the disc's colour.
    Label& icon = Buttons::symbol(disc.gameObject(), "ReplayButtonIcon", Icons::Speaker, {.size = {300, 300}}, 200,
                                   kAccent);
    icon.gameObject().addComponent<ListenPulse>().source.reset(&voice);
}

GameObject& numberGrid(GameObject& canvas) {
    GameObject& grid = UiFactory::rect(canvas, "ParentObj", {.anchor = {0.5f, 0}, .size = {1060, 560}, .offset = {0, 1480}});
    LayoutGroup& layout = grid.addComponent<LayoutGroup>();
    layout.direction = LayoutGroup::Direction::Grid;
    layout.columns = kColumns;
    layout.cellSize = kCell;
    layout.spacing = 16;
    layout.rowSpacing = 36;
    return grid;
}
} // namespace

Template EnglishNumbersLayout::numberButton() {
    // Buttons take the column colours in the order they are made.
    auto made = std::make_shared<int>(0);
    return Template{"number", [made](GameObject& root) {
                        const Color color = kButtonColors[(*made)++ % kColumns];
                        UiFactory::rectOf(root).place({.size = kCell});
                        root.addComponent<Image>().setStyle({.color = color,
                                                            .bottom = Color::lerp(color, Color{0, 0, 0}, 0.15f),
                                                            .radius = 56,
                                                            .outline = 8,
                                                            .outlineColor = Color{255, 255, 255, 230},
                                                            .shadow = 12});
                        UiFactory::label(root, "Number", "", {.size = {170, 200}},
                                         {.size = 124, .color = Palette::White, .bestFit = true, .minSize = 80, .shadow = 6});
                        root.addComponent<Button>();
                        AudioSystem& audio = root.engine().audio();
                        AudioSource& voice = root.addComponent<AudioSource>();
                        voice.playOnAwake = false;
                        voice.outputGroup = &audio.mixer().effect();
                        AnswerFeedback& feedback = root.addComponent<AnswerFeedback>();
                        feedback.RightSound = audio.load("Sounds/right");
                        feedback.WrongSound = audio.load("Sounds/wrong");
                        motions(root);
                    }};
}

void EnglishNumbersLayout::build(Scene& scene) {
    SceneSetup::camera(scene, kSkyBottom);
    SceneSetup::settings(scene);
    // The shared canvas first: after the run its "ReplayButton" (play again) is the one a
    // script finds by name, not the speaker under the result screen.
    InGameHud hud = InGameUi::build(scene);
    GameObject& canvas = UiFactory::canvas(scene, "GameCanvas", {.sortingOrder = InGameUi::kCanvasOrder - 5});
    Panels::background(canvas, kSkyTop, kSkyBottom);

    GameObject& ctrl = scene.createObject("EnglishNumberGameController");
    EnglishNumberGameController& game = ctrl.addComponent<EnglishNumberGameController>();
    hud.addCounters(ctrl);
    AudioSource& voice = ctrl.addComponent<AudioSource>();
    voice.playOnAwake = false;
    voice.outputGroup = &scene.engine().audio().mixer().effect();

    game.bar = &questionsBar(canvas);
    game.Tries = &tries(canvas, game);
    speaker(canvas, game, voice);
    game.ParentObj = &numberGrid(canvas);
    game.Referance = numberButton();
    game.GameOverobj = hud.gameOverObj;
    game.answerMoment = &ctrl.addComponent<AnswerMoment>();
}
