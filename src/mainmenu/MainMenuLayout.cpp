#include "mainmenu/MainMenuLayout.h"

#include "engine/Engine.h"
#include "engine/Template.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/UIParticles.h"
#include "engine/i18n/Translator.h"
#include "flow/GameManager.h"
#include "flow/ads/Banner_Ads.h"
#include "flow/ads/Rewarded_Ads.h"
#include "kit/BackGroundController.h"
#include "kit/BackKey.h"
#include "kit/Badges.h"
#include "kit/Buttons.h"
#include "kit/CoinController.h"
#include "kit/FPSDisplay.h"
#include "kit/Icons.h"
#include "kit/MenuWidgets.h"
#include "kit/Palette.h"
#include "kit/ParentGate.h"
#include "kit/ParentGateLayout.h"
#include "kit/SceneSetup.h"
#include "kit/ScoreController.h"
#include "kit/VSGameController.h"
#include "mainmenu/GameCardLayout.h"
#include "mainmenu/GameSelectManager.h"
#include "mainmenu/ProgressNoticeLayout.h"
#include "mainmenu/RankPanelLayout.h"
#include "mainmenu/RewardVideoButton.h"
#include "options/OptionsController.h"
#include "options/OptionsPanelLayout.h"
#include "parents/ParentsController.h"
#include "parents/ParentsPanelLayout.h"

using namespace eng;

namespace {
// The paged view covers 340 to 1740 on the canvas; the title above it ends at 265 + 75 = 340.
constexpr float kSnapTop = 340, kSnapHeight = 1400;

/// The pictures the background sets fill in: three on the canvas, one in the world.
BackGroundController& background(Scene& scene, GameObject& canvas) {
    // This picture is a sprite in the world, so its position and size are in world units rather
    // than canvas units. The sorting order of -10 puts it behind sprites with a higher one.
    GameObject& world = scene.createObject("Bg4");
    world.setPosition({-3.3f, -7.6f});
    SpriteRenderer& bg4 =
        SpriteRenderer::addTo(world, {.color = Color{255, 255, 255, 170}, .size = {4.0f, 4.0f}, .sortingOrder = -10});

    BackGroundController& ctrl = scene.createObject("BackGroundController").addComponent<BackGroundController>();
    ctrl.Bg4 = &bg4;
    // The order of this table matters: entries 0, 1 and 2 become Bg1, Bg2 and Bg3 below. The first
    // two sit beside the title, the third starts at 1845 - 75 = 1770, under the paged view.
    const struct {
        const char* name;
        Placement at;
    } spots[] = {{"Bg1", {.anchor = {0, 0}, .size = {150, 150}, .offset = {935, 262}}},
                 {"Bg2", {.anchor = {0, 0}, .size = {150, 150}, .offset = {150, 268}}},
                 {"Bg3", {.anchor = {0, 0}, .size = {150, 150}, .offset = {540, 1845}}}};
    Image* images[3];
    for (int i = 0; i < 3; ++i)
        images[i] = &UiFactory::picture(canvas, spots[i].name, "", spots[i].at, {.raycastTarget = false});
    ctrl.Bg1 = images[0];
    ctrl.Bg2 = images[1];
    ctrl.Bg3 = images[2];
    // Each set names four sprites, as many as there are pictures, so a new set needs four names
    // too.
    ctrl.backGrounds = {
        {"Sprites/sun", "Sprites/cloud", "Sprites/cloud", "Sprites/flower"},
        {"Sprites/kite", "Sprites/balloon", "Sprites/cloud", "Sprites/tree"},
        {"Sprites/butterfly", "Sprites/flower", "Sprites/sun", "Sprites/tree"},
    };
    return ctrl;
}

/// Start-up, the menu music and the screen helpers: objects of the scene without a picture.
void sceneObjects(Scene& scene) {
    SceneSetup::camera(scene, Color::hex(0xBFE8FF));
    SceneSetup::settings(scene);
    scene.createObject("GameManager").addComponent<GameManager>();
    MenuWidgets::menuMusic(scene);
    scene.createObject("VSGameController").addComponent<VSGameController>();
    // A developer's overlay, off unless the engine setting "fps" is "on".
    scene.createObject("FPSDisplay").addComponent<FPSDisplay>().enabled = scene.engine().setting("fps") == "on";
}

/// The paged view of the game pages ("Snap", its content "Parent") and its arrows. Its pages
/// slide under everything drawn after it.
ScrollSnap& gamePages(GameObject& canvas) {
    // The offset is the centre of the view, 340 + 700 = 1040.
    GameObject& snapObj = UiFactory::rect(
        canvas, "Snap",
        {.anchor = {0.5f, 0}, .size = {1080, kSnapHeight}, .offset = {0, kSnapTop + kSnapHeight * 0.5f}});
    ScrollSnap& snap = snapObj.addComponent<ScrollSnap>();
    snap.showDots = true;
    GameObject& content = UiFactory::fill(snapObj, "Parent");
    // controller() reads this link back as the manager's Parent, so it has to be set before that
    // call.
    snap.content.reset(&content);
    GameCardLayout::pages(content);
    // The arrows are children of the canvas, not of the view, so they stay in place while the
    // pages slide. Their height is 340 + 1400 - 50 = 1690, just inside the lower edge.
    MenuWidgets::pageArrows(canvas, snap, kSnapTop + kSnapHeight - 50);
    return snap;
}

/// The controller with its counters, ads and coin effect; the gold and score badges of the top bar.
GameSelectManager& controller(GameObject& canvas, ScrollSnap& snap) {
    GameObject& manager = UiFactory::fill(canvas, "GameSelectManager");
    GameSelectManager& select = manager.addComponent<GameSelectManager>();
    manager.addComponent<CoinController>().CoinText =
        &Badges::badge(canvas, "CoinText", {.icon = "Sprites/coin", .offset = {160, 100}, .ring = Palette::Gold});
    manager.addComponent<ScoreController>().ScoreText =
        &Badges::badge(canvas, "ScoreText", {.icon = "Sprites/trophy", .offset = {445, 100}, .ring = Palette::Orange});
    select.Snap = &snap;
    select.Parent = snap.content.get();
    select.AdsBannerPosition = BannerPosition::BottomCenter;
    select.BannerAds = &manager.addComponent<Banner_Ads>();
    select.RewardedAds = &manager.addComponent<Rewarded_Ads>();
    select.GetCoinsEffect = MainMenuLayout::coinsEffect();
    return select;
}

/// "+50" for a watched video, grey while none can come, with the hint a tap on it then shows.
void videoButton(GameObject& canvas, Rewarded_Ads* rewarded) {
    constexpr Vec2 at{720, 100};
    Button& video =
        Buttons::button(canvas, "WatchVideoButton", "", {.anchor = {0, 0}, .size = {240, 140}, .offset = at},
                         {.color = Palette::Green});
    UiFactory::picture(video.gameObject(), "WatchVideoIcon", "Sprites/video",
                       {.anchor = {0, 0.5f}, .size = {92, 92}, .offset = {62, 0}}, {.raycastTarget = false});
    UiFactory::label(video.gameObject(), "WatchVideoText", "+50",
                     {.anchor = {1, 0.5f}, .size = {130, 110}, .offset = {-72, 0}},
                     {.size = 64, .color = Palette::White, .shadow = 4});
    RewardVideoButton& state = video.gameObject().addComponent<RewardVideoButton>();
    state.RewardedAds = rewarded;
    state.Face = video.gameObject().getComponent<Image>();
    state.DenySound = canvas.engine().audio().load("Sounds/wrong");
    // Wide enough for the longer word, "Video bitmedi, altın yok", at the letter size of the
    // shorter; it keeps clear of the screen's right edge.
    Image& hint = UiFactory::box(canvas, "VideoHint", {.anchor = {0, 0}, .size = {640, 100}, .offset = at + Vec2{0, 130}},
                                 {.color = Palette::White, .radius = 50, .outline = 5,
                                  .outlineColor = Color{178, 190, 204}, .shadow = 8, .raycastTarget = false});
    state.HintText = &UiFactory::label(hint.gameObject(), "VideoHintText", eng::tr(RewardVideoButton::kNoVideo),
                                       {.size = {600, 84}}, {.size = 52, .color = Palette::Ink, .bestFit = true});
    state.Hint = &hint.gameObject();
    video.addListener([&state] { state.Tap(); });
}

/// The settings button and the panels it and the rating open, over the settings button; the
/// back key closes the one on top, and with none open it quits.
void panels(GameObject& canvas, BackKey& back) {
    OptionsController& options = OptionsPanelLayout::build(canvas);
    Buttons::symbolButton(canvas, "SettingsButton", Icons::Settings,
                         {.anchor = {0, 0}, .size = {150, 150}, .offset = {965, 100}}, Palette::Purple)
        .addListener([&options] { options.OpenOptionMenu(); });
    options.OptionMenuPanel->setAsLastSibling();
    back.addPanel(*options.OptionMenuPanel, [&options] { options.CloseOptionMenu(); });
    ParentsController& parents = ParentsPanelLayout::build(canvas);
    back.addPanel(*parents.Panel, [&parents] { parents.Close(); });
    ParentGate& gate = ParentGateLayout::build(canvas, back);
    options.ParentsButton->addListener([&options, &gate, &parents] {
        options.CloseOptionMenu();
        gate.Ask([&parents] { parents.Open(); });
    });
    RankPanelLayout::build(canvas, back, gate);
    Engine& engine = canvas.engine();
    back.OnBack = [&engine] { engine.quit(); };
}
} // namespace

Template MainMenuLayout::coinsEffect() {
    return Template{
        "GetCoinsEffect", [](GameObject& root) {
            root.addComponent<RectTransform>().stretch();
            GameObject& burst = UiFactory::rect(root, "CoinBurst", {.anchor = {0.5f, 0.45f}, .size = {10, 10}});
            ParticleSettings coins = ParticleSettings::sparkles();
            coins.sprite = "Sprites/coin";
            coins.count = 24;
            coins.speed = {5, 9};
            coins.startSize = {0.9f, 1.3f};
            coins.endSizeScale = 0.6f;
            coins.gravity = {0, -9};
            coins.lifetime = {1.0f, 1.4f};
            coins.spin = {-180, 180};
            burst.addComponent<UIParticles>(coins);

            Image& pill = UiFactory::box(root, "GetCoinsBadge", {.anchor = {0.5f, 0.45f}, .size = {420, 190}},
                                         {.color = Palette::Gold,
                                          .radius = 95,
                                          .outline = 8,
                                          .outlineColor = Palette::White,
                                          .shadow = 12,
                                          .raycastTarget = false});
            UiFactory::picture(pill.gameObject(), "GetCoinsIcon", "Sprites/coin",
                               {.anchor = {0, 0.5f}, .size = {130, 130}, .offset = {100, 0}}, {.raycastTarget = false});
            UiFactory::label(pill.gameObject(), "GetCoinsText", "+50", {.size = {230, 160}, .offset = {65, 0}},
                             {.size = 110, .color = Palette::White, .shadow = 5});
            pill.gameObject().addComponent<Animator>().addState(
                AnimationClip("Rise", 1.6f)
                    .scale("", {{0, {0.3f, 0.3f}}, {0.25f, {1.15f, 1.15f}}, {0.4f, {1, 1}}})
                    .position("", {{0, {0, 0}}, {0.9f, {0, 0}}, {1.6f, {0, -260}}}, Ease::InOut)
                    .alpha("", {{0, 1}, {1.1f, 1}, {1.6f, 0}}));
        }};
}

void MainMenuLayout::build(Scene& scene) {
    sceneObjects(scene);
    GameObject& canvas = UiFactory::canvas(scene, "Canvas");
    background(scene, canvas);
    UiFactory::label(canvas, "Title", "Numzo", {.anchor = {0.5f, 0}, .size = {600, 150}, .offset = {0, 265}},
                     {.size = 130, .color = Palette::Orange, .shadow = 8});
    ScrollSnap& snap = gamePages(canvas);
    GameSelectManager& select = controller(canvas, snap);
    videoButton(canvas, select.RewardedAds);
    ProgressNoticeLayout::build(canvas);
    panels(canvas, select.gameObject().addComponent<BackKey>());
    // The coin effect plays over the cards and the top bar.
    select.gameObject().setAsLastSibling();
}
