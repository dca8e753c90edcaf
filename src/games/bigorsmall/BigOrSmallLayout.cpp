// The balance scene: background, progress, see-saw card and answer buttons, wired to the rules.
#include "games/bigorsmall/BigOrSmallLayout.h"

#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "engine/i18n/Translator.h"
#include "flow/InGameUi.h"
#include "games/bigorsmall/BigOrSmallController.h"
#include "games/bigorsmall/SeeSawFigure.h"
#include "kit/AnswerFeedback.h"
#include "kit/AnswerMoment.h"
#include "kit/Palette.h"
#include "kit/Panels.h"
#include "kit/SceneSetup.h"

using namespace eng;

namespace {
constexpr Color kSkyTop = Color::hex(0xDDF1FB);
constexpr Color kSkyBottom = Color::hex(0xF1FAE8);
constexpr Color kCard = Color::hex(0xFFFDF6);
constexpr Color kCardRing = Color::hex(0x7CC3D8);
constexpr Color kTitle = Color::hex(0x3D7F9E);
const Color kOptionRings[] = {Palette::Blue, Palette::Orange};

// Canvas pixels, y down.
constexpr float kCardTop = 320;
constexpr Vec2 kCardSize{1000, 930};
// Measured from the card's top. The stand below it ends at 300 + 480 + 27 = 807, just above the
// hint, which begins at 930 - 62 - 40 = 828.
constexpr float kPivotY = 300;
constexpr Vec2 kOptionSize{660, 250};
// The card ends at 320 + 930 = 1250, which leaves 35 pixels above the first button; a taller card
// needs this moved too.
constexpr float kOptionsTop = 1285;
constexpr float kOptionGap = 30;

GameObject& card(GameObject& canvas) {
    Image& c = UiFactory::box(canvas, "BalanceCard",
                              {.anchor = {0.5f, 0}, .size = kCardSize, .offset = {0, kCardTop + kCardSize.y * 0.5f}},
                              {.color = kCard, .radius = 60, .outline = 10, .outlineColor = kCardRing, .shadow = 14});
    UiFactory::label(c.gameObject(), "BalanceTitle", eng::tr("<color=#7D5CE8>?</color> yerine hangisi?"),
                     {.anchor = {0.5f, 0}, .size = {900, 110}, .offset = {0, 85}},
                     {.size = 80, .color = kTitle, .bestFit = true});
    UiFactory::label(c.gameObject(), "BalanceHint", eng::tr("Ağır olan aşağı iner"),
                     {.anchor = {0.5f, 1}, .size = {900, 80}, .offset = {0, -62}},
                     {.size = 64, .color = kTitle, .bestFit = true});
    return c.gameObject();
}

/// Answer button `k`: a white button ringed in its colour with one big number, its first child.
GameObject& option(GameObject& canvas, int k) {
    const float y = kOptionsTop + kOptionSize.y * 0.5f + static_cast<float>(k) * (kOptionSize.y + kOptionGap);
    Image& face = UiFactory::box(canvas, "Options" + std::to_string(k),
                                 {.anchor = {0.5f, 0}, .size = kOptionSize, .offset = {0, y}},
                                 {.color = Palette::White,
                                  .bottom = Color::hex(0xF2F5FA),
                                  .radius = 80,
                                  .outline = 12,
                                  .outlineColor = kOptionRings[k],
                                  .shadow = 12});
    GameObject& o = face.gameObject();
    UiFactory::label(o, "Number", "", {.size = {560, 210}},
                     {.size = 160, .color = Palette::Ink, .bestFit = true, .minSize = 96});
    AnswerFeedback& feedback = o.addComponent<AnswerFeedback>();
    feedback.Silent = true;
    feedback.HopWhenRight = true;
    return o;
}
} // namespace

void BigOrSmallLayout::build(Scene& scene) {
    SceneSetup::camera(scene, kSkyTop);
    SceneSetup::settings(scene);

    // Under the shared in-game canvas.
    GameObject& canvas = UiFactory::canvas(scene, "GameCanvas", {.sortingOrder = InGameUi::kCanvasOrder - 5});
    Panels::background(canvas, kSkyTop, kSkyBottom);
    Image& status = Panels::progressBar(canvas);
    const SeeSawParts seeSaw = SeeSawFigure::build(card(canvas), kPivotY);

    InGameHud hud = InGameUi::build(scene);
    GameObject& ctrl = scene.createObject("BigOrSmallController");
    BigOrSmallController& game = ctrl.addComponent<BigOrSmallController>();
    hud.addCounters(ctrl);
    ctrl.addComponent<AudioSource>().playOnAwake = false;
    game.txt_Weight_1 = seeSaw.weight1;
    game.txt_Weight_2 = seeSaw.weight2;
    game.Kaldirac = seeSaw.lever;
    game.LevelStatus = &status;
    game.GameOverobj = hud.gameOverObj;
    game.answerMoment = &ctrl.addComponent<AnswerMoment>();
    for (int k = 0; k < 2; ++k) game.Options[k] = &option(canvas, k);
    AudioSystem& audio = scene.engine().audio();
    game.TrueSounds = audio.load("Sounds/right");
    game.FalseSounds = audio.load("Sounds/wrong");
}
