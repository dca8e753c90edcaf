// The bubble game's scene: sky, walls, number panel, clock, calculation line, wired to the rules.
#include "games/bubble/BubbleGameLayout.h"

#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/UIParticles.h"
#include "engine/i18n/Translator.h"
#include "flow/InGameUi.h"
#include "games/bubble/BubbleGameManager.h"
#include "games/bubble/BubbleTemplates.h"
#include "games/bubble/CalculationCues.h"
#include "kit/AnswerFeedback.h"
#include "kit/Palette.h"
#include "kit/SceneSetup.h"
#include "kit/ScreenEdgeColliders.h"
#include "kit/WorldPictures.h"

using namespace eng;

namespace {
constexpr Color kSky = Color::hex(0xCDEFFF);
constexpr Color kCard = Color::hex(0xFFF7DE);
constexpr Color kSlot = Color::hex(0xFFFFFF);
// Both icon texts are private-use characters, so a label showing one must be switched to this font
// after it is made. An ordinary text font has no glyph for them.
constexpr const char* kIconFont = "FontAwesome";
constexpr const char* kArrowIcon = "\xEF\x81\xA1"; // arrow-right
constexpr const char* kClockIcon = "\xEF\x80\x97"; // clock-o
// Canvas pixels per world unit, and the world height of the canvas' top edge.
constexpr float kPixelsPerUnit = 100;
// A point p canvas pixels below the top edge lies at world height 9.6 - p / 100, so pixel 960 is
// at height 0. walls() depends on this to line up physics with the drawn panel, so a change of the
// camera's visible height needs a change here too.
constexpr float kTopY = 9.6f;
// Where the flying label sets off: over the calculation line.
const Placement kFlightStart{.anchor = {0.5f, 0}, .size = {760, 150}, .offset = {0, 1817}};
// Measured from the middle of the calculation line. With its width of 270 the result box spans 205
// to 475, inside the card's half width of 520.
constexpr float kResultX = 340;

/// Soft clouds and a few faint rings behind the bubbles.
void backdrop(Scene& scene) {
    const Vec2 clouds[] = {{-3.3f, 2.4f}, {3.4f, -1.2f}, {-2.6f, -5.4f}};
    for (int i = 0; i < 3; ++i)
        WorldPictures::worldSprite(
            scene, "Cloud" + std::to_string(i), clouds[i],
            {.sprite = "Sprites/cloud", .color = Color{255, 255, 255, 150}, .size = {2.6f, 2.6f}, .sortingOrder = -30});
    const Vec2 rings[] = {{2.9f, 2.7f}, {-4.1f, -1.9f}, {0.6f, -3.9f}, {4.4f, -6.2f}};
    for (int i = 0; i < 4; ++i)
        WorldPictures::worldSprite(scene, "Ring" + std::to_string(i), rings[i],
                              {.shape = SpriteRenderer::Shape::Circle,
                               .color = Color{255, 255, 255, 70},
                               .size = {0.7f + 0.25f * i, 0.7f + 0.25f * i},
                               .sortingOrder = -29});
}

/// The screen edges, and a wall under the number panel so no bubble hides behind it.
void walls(Scene& scene) {
    scene.createObject("ScreenEdgeColliders").addComponent<ScreenEdgeColliders>();
    // Turns canvas pixels into world height: 9.6 - 575 / 100 = 3.85. Taking kPanelBottom from the
    // header keeps the wall tied to the panel, but the cards and the clock are placed by their own
    // numbers, so moving them down means raising kPanelBottom as well.
    const float y = kTopY - BubbleGameLayout::kPanelBottom / kPixelsPerUnit;
    scene.createObject("PanelEdge").addComponent<EdgeCollider2D>(std::vector<Vec2>{{-20, y}, {20, y}});
}

/// "Şimdi" with the current number, an arrow, and "Hedef" with the goal.
void numberPanel(GameObject& canvas, BubbleGameManager& game, CalculationCues& cues) {
    const TextStyle caption{.size = 48, .color = Palette::Ink};
    Image& now =
        UiFactory::box(canvas, "SourceCard", {.anchor = {0.5f, 0}, .size = {430, 250}, .offset = {-285, 320}},
                       {.color = kCard, .radius = 56, .outline = 8, .outlineColor = Palette::Blue, .shadow = 10});
    UiFactory::label(now.gameObject(), "SourceCaption", eng::tr("Şimdi"),
                     {.anchor = {0.5f, 0}, .size = {380, 60}, .offset = {0, 50}}, caption);
    game.SourceText = &UiFactory::label(now.gameObject(), "SourceText", "", {.size = {390, 150}, .offset = {0, 30}},
                                        {.size = 130, .color = Palette::Blue, .bestFit = true, .minSize = 64});
    Animator& bounce = now.gameObject().addComponent<Animator>();
    bounce.addState(AnimationClip("Idle", 0));
    bounce.addState(AnimationClip("Changed", 0.35f).scale("", {{0, {1, 1}}, {0.1f, {1.08f, 1.08f}}, {0.35f, {1, 1}}}));
    cues.SourceMotion = &bounce;
    Label& arrow = UiFactory::label(canvas, "PanelArrow", kArrowIcon,
                                    {.anchor = {0.5f, 0}, .size = {110, 110}, .offset = {0, 325}},
                                    {.size = 80, .color = Palette::Orange});
    arrow.font = kIconFont;

    Image& goal =
        UiFactory::box(canvas, "DestinationCard", {.anchor = {0.5f, 0}, .size = {430, 250}, .offset = {285, 320}},
                       {.color = kCard, .radius = 56, .outline = 8, .outlineColor = Palette::Orange, .shadow = 10});
    UiFactory::label(goal.gameObject(), "DestinationCaption", eng::tr("Hedef"),
                     {.anchor = {0.5f, 0}, .size = {300, 60}, .offset = {-20, 50}}, caption);
    UiFactory::picture(goal.gameObject(), "DestinationFlag", "Sprites/finish",
                       {.anchor = {1, 0}, .size = {84, 84}, .offset = {-62, 52}}, {.raycastTarget = false});
    game.DestinationText =
        &UiFactory::label(goal.gameObject(), "DestinationText", "", {.size = {390, 150}, .offset = {0, 30}},
                          {.size = 130, .color = Palette::Orange, .bestFit = true, .minSize = 64});
    AudioSystem& audio = canvas.engine().audio();
    AnswerFeedback& feedback = goal.gameObject().addComponent<AnswerFeedback>();
    feedback.RightSound = audio.load("Sounds/right");
    feedback.WrongSound = audio.load("Sounds/wrong");
    feedback.RightColor = Color::hex(0xD9F7D2);
    feedback.Seconds = 1.2f;
    cues.GoalFeedback = &feedback;
    Animator& pulse = goal.gameObject().addComponent<Animator>();
    pulse.addState(AnimationClip("Idle", 0));
    pulse.addState(AnimationClip("Reached", 0.6f)
                       .scale("", {{0, {1, 1}}, {0.15f, {1.12f, 1.12f}}, {0.3f, {0.96f, 0.96f}}, {0.6f, {1, 1}}}));
    cues.GoalMotion = &pulse;
    UIParticles& sparkles =
        UiFactory::fill(goal.gameObject(), "GoalSparkles").addComponent<UIParticles>(ParticleSettings::sparkles());
    sparkles.playOnStart = false;
    cues.GoalSparkles = &sparkles;
}

/// The time line (green while time is left, filling pale from the left) and the clock.
void clock(GameObject& canvas, BubbleGameManager& game) {
    Image& track = UiFactory::box(canvas, "TimeTrack", {.anchor = {0.5f, 0}, .size = {720, 50}, .offset = {-150, 510}},
                                  {.color = Color::hex(0x7BE07F),
                                   .bottom = Color::hex(0x3FB35A),
                                   .radius = 25,
                                   .outline = 5,
                                   .outlineColor = Palette::White});
    Image& gone = UiFactory::box(track.gameObject(), "imgTimeLine", {.size = {710, 40}},
                                 {.color = Color{236, 240, 246, 255}, .radius = 20, .raycastTarget = false});
    gone.fillMethod = Image::Fill::Horizontal;
    gone.setFillAmount(0);
    game.imgTimeLine = &gone;
    Image& pill = UiFactory::box(
        canvas, "StopwatchBadge", {.anchor = {0.5f, 0}, .size = {250, 96}, .offset = {385, 510}},
        {.color = Palette::White, .radius = 48, .outline = 6, .outlineColor = Palette::Green, .shadow = 6});
    Label& icon = UiFactory::label(pill.gameObject(), "StopwatchIcon", kClockIcon,
                                   {.anchor = {0, 0.5f}, .size = {70, 70}, .offset = {55, 0}},
                                   {.size = 54, .color = Palette::Green});
    icon.font = kIconFont;
    game.textStopwatch =
        &UiFactory::label(pill.gameObject(), "textStopwatch", "", {.size = {140, 80}, .offset = {35, 0}},
                          {.size = 64, .color = Palette::Ink, .bestFit = true});
}

/// "first  op  second  =  ?" in boxes at the bottom; it flashes and shakes when a
/// calculation is refused.
void calculationLine(GameObject& canvas, BubbleGameManager& game, CalculationCues& cues) {
    Image& card =
        UiFactory::box(canvas, "CalculationLine", {.anchor = {0.5f, 0}, .size = {1040, 180}, .offset = {0, 1817}},
                       {.color = kCard, .radius = 50, .outline = 8, .outlineColor = Palette::Orange, .shadow = 10});
    GameObject& line = card.gameObject();
    auto slot = [&line](const std::string& name, float x, float width, Color ink) -> Label& {
        Image& box = UiFactory::box(line, name + "Slot", {.size = {width, 140}, .offset = {x, 0}},
                                    {.color = kSlot,
                                     .radius = 36,
                                     .outline = 4,
                                     .outlineColor = Color{47, 74, 109, 40},
                                     .raycastTarget = false});
        return UiFactory::label(box.gameObject(), name, "", {.size = {width - 20, 130}},
                                {.size = 100, .color = ink, .bestFit = true, .minSize = 64});
    };
    game.FirstText = &slot("FirstText", -345, 290, Palette::Blue);
    game.OperationText = &slot("OperationText", -125, 130, BubbleTemplates::operationColor(EnumOperationType::Plus));
    game.SecondText = &slot("SecondText", 25, 130, Palette::Purple);
    UiFactory::label(line, "EqualsSign", "=", {.size = {70, 130}, .offset = {125, 0}},
                     {.size = 100, .color = Palette::Ink});
    game.ResultText = &slot("ResultText", kResultX, 270, Palette::Green);

    AnswerFeedback& feedback = line.addComponent<AnswerFeedback>();
    feedback.RightSound = line.engine().audio().load("Sounds/right");
    feedback.WrongSound = line.engine().audio().load("Sounds/wrong");
    feedback.WrongColor = Color::hex(0xFFD4D2);
    cues.LineFeedback = &feedback;
    Animator& shake = line.addComponent<Animator>();
    shake.addState(AnimationClip("Idle", 0));
    shake.addState(AnimationClip("Shake", 0.4f)
                       .position("", {{0, {0, 0}},
                                      {0.05f, {-26, 0}},
                                      {0.12f, {24, 0}},
                                      {0.19f, {-18, 0}},
                                      {0.26f, {12, 0}},
                                      {0.33f, {-5, 0}},
                                      {0.4f, {0, 0}}}));
    cues.LineMotion = &shake;
}

// Fills the table the spawner draws from: one row for each of the four operations, then one for
// each digit colour. Number rows carry no digit, since MakeBubble() writes it into the new bubble,
// so any digit can come in any colour. The manager's checkLinks() refuses to run without all four
// operations and at least one Number row.
void bubbleTable(BubbleGameManager& game) {
    for (EnumOperationType op :
         {EnumOperationType::Plus, EnumOperationType::Minus, EnumOperationType::Multiply, EnumOperationType::DividedBy})
        game.BallDizaies.push_back(
            {.ObjectType = EnumObjectType::Operation,
             .OperationType = op,
             .Bubble = BubbleTemplates::bubble(op, {.color = BubbleTemplates::operationColor(op)})});
    for (Color c : BubbleTemplates::digitColors())
        game.BallDizaies.push_back({.ObjectType = EnumObjectType::Number,
                                    .OperationType = EnumOperationType::None,
                                    .Bubble = BubbleTemplates::bubble(EnumOperationType::None, {.color = c})});
}
} // namespace

void BubbleGameLayout::build(Scene& scene) {
    SceneSetup::camera(scene, kSky);
    SceneSetup::settings(scene);
    walls(scene);
    backdrop(scene);
    GameObject& bubbles = scene.createObject("Bubbles");

    // Under the shared in-game canvas.
    GameObject& canvas = UiFactory::canvas(scene, "GameCanvas", {.sortingOrder = InGameUi::kCanvasOrder - 5});
    InGameHud hud = InGameUi::build(scene);
    GameObject& ctrl = scene.createObject("BubbleGameManager");
    BubbleGameManager& game = ctrl.addComponent<BubbleGameManager>();
    hud.addCounters(ctrl);
    CalculationCues& cues = ctrl.addComponent<CalculationCues>();
    game.cues = &cues;
    numberPanel(canvas, game, cues);
    clock(canvas, game);
    calculationLine(canvas, game, cues);
    bubbleTable(game);
    game.BubbleParent = &bubbles;
    game.Canvas = BubbleTemplates::flyingLabel(kFlightStart, InGameUi::kCanvasOrder - 4);
    game.GameOverobj = hud.gameOverObj;
}
