// The count-match scene: background, progress, picture card and options, wired to the rules.
#include "games/countmatch/CountMatchLayout.h"

#include "engine/Engine.h"
#include "engine/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/i18n/Translator.h"
#include "flow/InGameUi.h"
#include "games/countmatch/CountMatchController.h"
#include "games/countmatch/CountMatchRows.h"
#include "kit/AnswerFeedback.h"
#include "kit/AnswerMoment.h"
#include "kit/CoinController.h"
#include "kit/Palette.h"
#include "kit/Panels.h"
#include "kit/SceneSetup.h"
#include "kit/ScoreController.h"

using namespace eng;

namespace {
constexpr Color kSkyTop = Color::hex(0xFFE6EC);
constexpr Color kSkyBottom = Color::hex(0xFFF6E5);
constexpr Color kCard = Color::hex(0xFFFDF6);
constexpr Color kCardRing = Color::hex(0xF59AB4);
const Color kOptionRings[] = {Palette::Blue, Palette::Orange, Palette::Purple, Color::hex(0x1FB5A8)};

// Canvas pixels, y down.
constexpr float kCardTop = 320;
// The card covers y 320 to 1260, which leaves 30 pixels above the options at 1290.
constexpr Vec2 kCardSize{1000, 940};
constexpr float kHeaderHeight = 110;
constexpr Vec2 kPictureArea{930, 790};
constexpr Vec2 kOptionSize{490, 270};
constexpr float kOptionsTop = 1290;
constexpr float kOptionGap = 24;

GameObject& questionArea(GameObject& canvas) {
    Image& card = UiFactory::box(canvas, "QuestionCard",
                                 {.anchor = {0.5f, 0}, .size = kCardSize, .offset = {0, kCardTop + kCardSize.y * 0.5f}},
                                 {.color = kCard, .radius = 60, .outline = 10, .outlineColor = kCardRing, .shadow = 14});
    UiFactory::label(card.gameObject(), "QuestionTitle", eng::tr("Kaç tane?"),
                     {.anchor = {0.5f, 0}, .size = {900, kHeaderHeight}, .offset = {0, 20 + kHeaderHeight * 0.5f}},
                     {.size = 76, .color = Color::hex(0xD9456B), .bestFit = true});
    GameObject& area = UiFactory::rect(card.gameObject(), "QuestionObjectParent",
                                       {.size = kPictureArea, .offset = {0, (kHeaderHeight + 10) * 0.5f}});
    area.addComponent<CountMatchRows>();
    return area;
}

/// Option `k`: a white button ringed in its colour, the picture on the left and the number on
/// the right.
GameObject& option(GameObject& canvas, int k) {
    const Vec2 at{(k % 2 ? 0.5f : -0.5f) * (kOptionSize.x + kOptionGap),
                  kOptionsTop + kOptionSize.y * 0.5f + static_cast<float>(k / 2) * (kOptionSize.y + kOptionGap)};
    Image& face = UiFactory::box(canvas, "Options" + std::to_string(k),
                                 {.anchor = {0.5f, 0}, .size = kOptionSize, .offset = at},
                                 {.color = Palette::White,
                                  .bottom = Color::hex(0xF2F5FA),
                                  .radius = 70,
                                  .outline = 12,
                                  .outlineColor = kOptionRings[k],
                                  .shadow = 12});
    GameObject& o = face.gameObject();
    UiFactory::picture(o, "Img", "", {.anchor = {0.3f, 0.5f}, .size = {200, 200}}, {.raycastTarget = false});
    UiFactory::label(o, "Number", "", {.anchor = {0.74f, 0.5f}, .size = {220, 220}},
                     {.size = 170, .color = Palette::Ink, .bestFit = true, .minSize = 96});
    AnswerFeedback& feedback = o.addComponent<AnswerFeedback>();
    feedback.Silent = true;
    feedback.HopWhenRight = true;
    return o;
}
} // namespace

const std::vector<std::string>& CountMatchLayout::kinds() {
    // Built on the first call and kept, so the returned reference stays valid. Its length caps the
    // kinds in a question: with 13 entries the cap is reached at level 65.
    static const std::vector<std::string> list{
        "Sprites/apple", "Sprites/banana",  "Sprites/strawberry", "Sprites/carrot", "Sprites/fish",
        "Sprites/duck",  "Sprites/chick",   "Sprites/butterfly",  "Sprites/ball",   "Sprites/balloon",
        "Sprites/car",   "Sprites/flower",  "Sprites/cookie",
    };
    return list;
}

Template CountMatchLayout::questionPicture() {
    return Template{"QuestionObject", [](GameObject& root) {
                        // Only a starting size; CountMatchRows gives each picture its cell's size
                        // when it lays out the area.
                        UiFactory::rectOf(root).place({.size = {160, 160}});
                        Image& image = root.addComponent<Image>();
                        image.raycastTarget = false;
                    }};
}

void CountMatchLayout::build(Scene& scene) {
    SceneSetup::camera(scene, kSkyTop);
    SceneSetup::settings(scene);

    // Under the shared in-game canvas.
    GameObject& canvas = UiFactory::canvas(scene, "GameCanvas", {.sortingOrder = InGameUi::kCanvasOrder - 5});
    Panels::background(canvas, kSkyTop, kSkyBottom);
    Image& status = Panels::progressBar(canvas);
    GameObject& area = questionArea(canvas);

    InGameHud hud = InGameUi::build(scene);
    GameObject& ctrl = scene.createObject("CountMatchController");
    CountMatchController& game = ctrl.addComponent<CountMatchController>();
    ctrl.addComponent<CoinController>().CoinText = hud.coinText;
    ctrl.addComponent<ScoreController>().ScoreText = hud.scoreText;
    ctrl.addComponent<AudioSource>().playOnAwake = false;
    game.LevelStatus = &status;
    game.QuestionObjectParent = &area;
    game.QuestionObject = questionPicture();
    game.QuestionList = kinds();
    game.GameOverobj = hud.gameOverObj;
    game.answerMoment = &ctrl.addComponent<AnswerMoment>();
    for (int k = 0; k < 4; ++k) game.Options[k] = &option(canvas, k);
    AudioSystem& audio = scene.engine().audio();
    game.TrueSounds = audio.load("Sounds/right");
    game.FalseSounds = audio.load("Sounds/wrong");
}
