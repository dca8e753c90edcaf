// The road game's scene: world, car, answer panel and controls, wired to the rules.
#include "games/yesno/YesNoGameLayout.h"

#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/i18n/Translator.h"
#include "flow/InGameUi.h"
#include "games/yesno/ArrowsHint.h"
#include "games/yesno/CameraFollowObject.h"
#include "games/yesno/CarController.h"
#include "games/yesno/FasterButtonController.h"
#include "games/yesno/LaneControls.h"
#include "games/yesno/RoadScenery.h"
#include "games/yesno/RoadTiles.h"
#include "games/yesno/YesNoGameController.h"
#include "games/yesno/YesNoLevelGenerator.h"
#include "kit/AnswerFeedback.h"
#include "kit/AnswerMoment.h"
#include "kit/Buttons.h"
#include "kit/DefaultSettings.h"
#include "kit/DivisionLayout.h"
#include "kit/Palette.h"
#include "kit/SceneSetup.h"

using namespace eng;

namespace {
constexpr int kCarOrder = 8;
// Sized for the answer panel's card.
constexpr DivisionStyle kDivision{.height = 220, .pieceHeight = 105, .textSize = 100, .numbersY = -50, .resultY = 58,
                                  .barHeight = 200, .lineY = 4};
constexpr const char* kIconFont = "FontAwesome";
constexpr const char* kArrowUp = "\xEF\x81\xA2";
constexpr const char* kArrowDown = "\xEF\x81\xA3";
constexpr const char* kForward = "\xEF\x81\x8E";
constexpr const char* kHandPointer = "\xEF\x89\x9A";
constexpr Color kCard = Color::hex(0xFFF7DE);
// Where the answer panel waits while closed: above the screen.
constexpr Vec2 kPanelAway{0, -1000};

/// The road builder with its colour table and the three lane markers as its children, so they
/// move with it onto the bottom of the screen.
YesNoLevelGenerator& roadBuilder(Scene& scene) {
    GameObject& builder = scene.createObject("YesNoLevelGenerator");
    builder.setPosition({YesNoGameLayout::kRoadStartX, 0});
    YesNoLevelGenerator& gen = builder.addComponent<YesNoLevelGenerator>();
    gen.colorMappings = RoadTiles::colorTable();
    for (int lane = 1; lane <= 3; ++lane) {
        GameObject& marker = scene.engine().createObject("way" + std::to_string(lane), &builder);
        // Half a unit below the lane's row of tiles (map rows 2, 1 and 0, 2 units apart).
        marker.setLocalPosition({0, 2.0f * static_cast<float>(3 - lane) + 0.2f});
    }
    return gen;
}

/// Car > [0] CarBody > [0] CarShadow, [1] KeyIndicator; Car > [1] QuestionAnimation.
GameObject& car(Scene& scene, CarController*& controller) {
    GameObject& root = scene.createObject("Car");
    root.tag = "Player";
    root.setPosition({YesNoGameLayout::kCarStartX, RoadScenery::kLaneY[1]});
    Rigidbody2D& body = root.addComponent<Rigidbody2D>(BodyType::Dynamic);
    body.setGravityScale(0);
    body.setFreezeRotation(true);
    root.addComponent<BoxCollider2D>(RoadTiles::kCarBox, Vec2{0, -0.1f});
    controller = &root.addComponent<CarController>();

    GameObject& look = scene.engine().createObject("CarBody", &root);
    SpriteRenderer::addTo(look, {.sprite = "Sprites/road_car", .size = {2.0f, 2.0f}, .sortingOrder = kCarOrder});
    look.addComponent<Animator>().addState(AnimationClip("Drive", 0.5f, true)
                                               .position("", {{0, {0, 0}}, {0.25f, {0, 0.06f}}, {0.5f, {0, 0}}})
                                               .rotation("", {{0, 0}, {0.25f, 1.5f}, {0.5f, 0}}));
    GameObject& shadow = scene.engine().createObject("CarShadow", &look);
    shadow.setLocalPosition({0, -0.6f});
    SpriteRenderer::addTo(shadow, {.shape = SpriteRenderer::Shape::RoundedRect, .color = Color{30, 30, 50, 60},
                                   .size = {1.7f, 0.2f}, .sortingOrder = kCarOrder - 1});
    GameObject& key = scene.engine().createObject("KeyIndicator", &look);
    key.setLocalPosition({0.3f, 1.0f});
    SpriteRenderer::addTo(key, {.sprite = "Sprites/key", .size = {1.0f, 1.0f}, .sortingOrder = kCarOrder + 2});
    key.addComponent<Animator>().addState(AnimationClip("Shine", 1.0f, true)
                                              .rotation("", {{0, -12}, {0.5f, 12}, {1.0f, -12}}, Ease::InOut)
                                              .scale("", {{0, {1, 1}}, {0.5f, {1.15f, 1.15f}}, {1.0f, {1, 1}}}));
    key.setActive(false);

    GameObject& ask = scene.engine().createObject("QuestionAnimation", &root);
    ask.setLocalPosition({-0.5f, 1.2f});
    SpriteRenderer::addTo(ask, {.sprite = "Sprites/question", .size = {0.8f, 0.8f}, .sortingOrder = kCarOrder + 2});
    ask.addComponent<Animator>().addState(
        AnimationClip("Bob", 0.8f, true).position("", {{0, {-0.5f, 1.2f}}, {0.4f, {-0.5f, 1.45f}}, {0.8f, {-0.5f, 1.2f}}},
                                                   Ease::InOut));
    return root;
}

Image& progressBar(GameObject& canvas) {
    Image& track = UiFactory::box(
        canvas, "barTrack", {.anchor = {0.5f, 0}, .size = {760, 60}, .offset = {40, 255}},
        {.color = Color{255, 255, 255, 210}, .radius = 30, .outline = 6, .outlineColor = Palette::White});
    Image& fill = UiFactory::box(track.gameObject(), "bar", {.size = {740, 42}},
                                 {.color = Color::hex(0x7FB8FF), .bottom = Palette::Blue, .radius = 21});
    fill.fillMethod = Image::Fill::Horizontal;
    UiFactory::picture(canvas, "barIcon", "Sprites/question", {.anchor = {0.5f, 0}, .size = {100, 100}, .offset = {-395, 255}});
    return fill;
}

AnimationClip panelClip(const std::string& name, float seconds, std::vector<Keyframe<Vec2>> keys) {
    return AnimationClip(name, seconds).position("", std::move(keys), Ease::InOut);
}

/// "Doğru" or "Yanlış": a big light button with a tick or a cross and its label `label`.
void answerButton(GameObject& card, YesNoGameController& game, const char* name, const char* label,
                  const std::string& text, const char* sprite, float dx) {
    Image& face = UiFactory::box(card, name, {.anchor = {0.5f, 1}, .size = {440, 210}, .offset = {dx, -150}},
                                 {.color = Palette::White, .bottom = Color::hex(0xEAF2FF), .radius = 60,
                                  .outline = 8, .outlineColor = Palette::Blue, .shadow = 12});
    face.gameObject().addComponent<Button>();
    // Colour only: the controller plays the answer sounds once for both buttons.
    face.gameObject().addComponent<AnswerFeedback>().Silent = true;
    // The tick or cross at the left, and the word centred in the room right of it, a clear
    // gap between them.
    UiFactory::picture(face.gameObject(), std::string(name) + "Icon", sprite,
                       {.anchor = {0, 0.5f}, .size = {112, 112}, .offset = {88, 0}}, {.raycastTarget = false});
    game.Options.push_back(&UiFactory::label(face.gameObject(), label, text,
                                             {.anchor = {0, 0.5f}, .size = {240, 150}, .offset = {292, 0}},
                                             {.size = 76, .color = Palette::Ink, .bestFit = true}));
    face.gameObject().addComponent<Animator>()
        .addState(AnimationClip("Rest", 0.1f))
        .addState(AnimationClip("Hop", 0.35f).scale("", {{0, {1, 1}}, {0.12f, {1.12f, 1.12f}}, {0.35f, {1, 1}}}))
        .unscaledTime = true;
}

/// The panel that drops in with a statement and takes the answer.
void answerPanel(GameObject& canvas, YesNoGameController& game) {
    Image& card = UiFactory::box(canvas, "AnswerPanel", {.anchor = {0.5f, 0}, .size = {1000, 590}, .offset = {0, 620}},
                                 {.color = kCard, .radius = 60, .outline = 10, .outlineColor = Palette::Orange, .shadow = 14});
    GameObject& panel = card.gameObject();
    game.QuestionCaption = &UiFactory::label(panel, "QuestionCaption", eng::tr("Doğru mu?"),
                                             {.anchor = {0.5f, 0}, .size = {800, 80}, .offset = {0, 70}},
                                             {.size = 60, .color = Palette::Orange})
                                .gameObject();
    game.QuestionTick = &UiFactory::picture(panel, "QuestionTick", "Sprites/yes",
                                            {.anchor = {0.5f, 1}, .size = {170, 170}, .offset = {0, -150}},
                                            {.raycastTarget = false})
                             .gameObject();
    game.TextQuestion = &UiFactory::label(panel, "TextQuestion", "", {.size = {900, 200}, .offset = {0, -70}},
                                          {.size = 140, .color = Palette::Ink, .bestFit = true, .minSize = 96});
    // Options0 calls the statement false, Options1 true.
    answerButton(panel, game, "TrueButton", "Options1", eng::tr("Doğru"), "Sprites/yes", -235);
    answerButton(panel, game, "FalseButton", "Options0", eng::tr("Yanlış"), "Sprites/no", 235);
    std::swap(game.Options[0], game.Options[1]);

    Animator& anim = panel.addComponent<Animator>();
    anim.unscaledTime = true; // it closes on an answer while paused too
    anim.addState(panelClip("Closed", 0.1f, {{0, kPanelAway}}))
        .addState(panelClip("Open", 0.35f, {{0, kPanelAway}, {0.35f, {0, 0}}}))
        // The judged buttons show their colours a moment before the panel leaves.
        .addState(panelClip("Close", 0.7f, {{0, {0, 0}}, {0.4f, {0, 0}}, {0.7f, kPanelAway}}))
        // Answered right: it stays down with the statement until the next sign.
        .addState(panelClip("Answered", 0.1f, {{0, {0, 0}}}))
        .transitionWhenInteger(Animator::AnyState, "Open", "Status", 1)
        .transitionWhenInteger("Open", "Close", "Status", 0)
        .transitionWhenInteger("Open", "Answered", "Status", 2)
        .transitionOnEnd("Close", "Closed");
    game.AnwersOpenClose = &anim;

    AudioSystem& audio = canvas.engine().audio();
    AudioSource& voice = panel.addComponent<AudioSource>();
    voice.playOnAwake = false;
    voice.outputGroup = &audio.mixer().effect();
    game.AnswerSound = &voice;
    game.RightSound = audio.load("Sounds/right");
    game.WrongSound = audio.load("Sounds/wrong");
}

/// A round button with an icon glyph, at least 140 canvas pixels wide.
Button& glyphButton(GameObject& canvas, const std::string& name, const char* glyph, Placement at, Color color,
                    Vec2 iconOffset = {0, 6}) {
    Button& b = Buttons::button(canvas, name, "", at, {.color = color});
    b.gameObject().getComponent<Image>()->cornerRadius = at.size.x * 0.5f;
    Label& icon = UiFactory::label(b.gameObject(), name + "Icon", glyph, {.size = at.size * 0.8f, .offset = iconOffset},
                                   {.size = at.size.x * 0.45f, .color = Palette::White, .shadow = 4});
    icon.font = kIconFont;
    return b;
}

// The lane buttons' middles: canvas pixels from the bottom-left corner. Low enough to leave the
// road's lower kerb in sight.
constexpr Vec2 kUpButtonAt{150, -165};
constexpr Vec2 kDownButtonAt{390, -165};

void drivingButtons(GameObject& canvas, CarController& carController) {
    constexpr float y = kUpButtonAt.y;
    glyphButton(canvas, "UpButton", kArrowUp, {.anchor = {0, 1}, .size = {210, 210}, .offset = kUpButtonAt}, Palette::Blue)
        .addListener([&carController] { carController.UpButton(); });
    glyphButton(canvas, "DownButton", kArrowDown, {.anchor = {0, 1}, .size = {210, 210}, .offset = kDownButtonAt},
                Palette::Blue)
        .addListener([&carController] { carController.DownButton(); });
    Button& fast =
        glyphButton(canvas, "FastButton", kForward, {.anchor = {1, 1}, .size = {230, 230}, .offset = {-170, y}}, Palette::Orange, {0, -14});
    fast.gameObject().addComponent<FasterButtonController>().carController = &carController;
    UiFactory::label(fast.gameObject(), "FastCaption", eng::tr("Hızlı"), {.anchor = {0.5f, 1}, .size = {200, 60}, .offset = {0, -42}},
                     {.size = 40, .color = Palette::White, .shadow = 4});
}
/// The first run's hint: a hand whose fingertip taps the up arrow twice, then the down arrow
/// twice, and again.
void arrowsHint(GameObject& canvas, CarController& carController) {
    GameObject& holder = UiFactory::fill(canvas, "ArrowsHint");
    ArrowsHint& hint = holder.addComponent<ArrowsHint>();
    hint.carController = &carController;
    // The fingertip on the arrow's stem, the hand below it (its finger stands left of its middle).
    const Vec2 below{50, 80};
    GameObject& hand = UiFactory::rect(holder, "Hand", {.anchor = {0, 1}, .size = {160, 160}, .offset = kUpButtonAt + below});
    // The clip moves the hand from where it rests.
    const Vec2 up{0, 0}, down = kDownButtonAt - kUpButtonAt, pressed{0, -22};
    Label& glyph = UiFactory::label(hand, "HandIcon", kHandPointer, {.size = {160, 160}},
                                    {.size = 140, .color = Palette::White, .shadow = 8, .shadowColor = Color{20, 30, 60, 160}});
    glyph.font = kIconFont;
    AnimationClip tap("Tap", 2.4f, true);
    tap.position("", {{0, up},
                      {0.25f, up + pressed},
                      {0.45f, up},
                      {0.65f, up + pressed},
                      {0.85f, up},
                      {1.2f, down},
                      {1.45f, down + pressed},
                      {1.65f, down},
                      {1.85f, down + pressed},
                      {2.05f, down},
                      {2.4f, up}},
                 Ease::InOut);
    hand.addComponent<Animator>().addState(std::move(tap));
    hint.Hand = &hand;
}
} // namespace

void YesNoGameLayout::build(Scene& scene) {
    GameObject& camera = SceneSetup::camera(scene, RoadScenery::kSky, kCameraHalfHeight);
    camera.setPosition({0, kCameraY});
    CameraFollowObject& follow = camera.addComponent<CameraFollowObject>();
    follow.offset = {kCameraAhead, 0};
    SceneSetup::settings(scene);
    RoadScenery::build(scene, camera);
    RoadScenery::startSign(scene);

    // The builder goes first: it stands the lane markers on the screen's bottom before the car
    // takes its lane from them.
    YesNoLevelGenerator& builder = roadBuilder(scene);
    CarController* carController = nullptr;
    GameObject& carObj = car(scene, carController);
    carController->way1 = builder.gameObject().findChild("way1");
    carController->way2 = builder.gameObject().findChild("way2");
    carController->way3 = builder.gameObject().findChild("way3");
    carController->DestroyEffect = RoadTiles::crashEffect();
    carController->CoinEffect = RoadTiles::coinEffect();
    carController->OpenLockEffect = RoadTiles::openLockEffect();
    follow.player = &carObj;

    // Under the shared in-game canvas: the swipe area first, so every button lies above it.
    GameObject& canvas = UiFactory::canvas(scene, "GameCanvas", {.sortingOrder = InGameUi::kCanvasOrder - 5});
    GameObject& swipe = UiFactory::fill(canvas, "SwipeArea");
    swipe.addComponent<Image>().color = Color{0, 0, 0, 0};
    swipe.addComponent<LaneControls>().carController = carController;

    InGameHud hud = InGameUi::build(scene);
    GameObject& ctrl = scene.createObject("YesNoGameController");
    YesNoGameController& game = ctrl.addComponent<YesNoGameController>();
    hud.addCounters(ctrl);
    game.bar = &progressBar(canvas);
    answerPanel(canvas, game);
    drivingButtons(canvas, *carController);
    arrowsHint(canvas, *carController);
    game.player = &carObj;
    game.QuestionAnimation = carObj.findChild("QuestionAnimation");
    game.division.dividedBy = DivisionLayout::boxes(kDivision);
    game.GameOverobj = hud.gameOverObj;
    // As long as the answer panel takes to leave.
    game.answerMoment = &ctrl.addComponent<AnswerMoment>();
    game.answerMoment->Seconds = 0.7f;
    carController->YesNoObject = &ctrl;
    builder.levelRun = &game.levelRun();
}
