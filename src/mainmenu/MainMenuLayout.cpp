#include "mainmenu/MainMenuLayout.h"

#include "engine/Engine.h"
#include "engine/Template.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/UIParticles.h"
#include "flow/GameManager.h"
#include "flow/ads/Banner_Ads.h"
#include "flow/ads/Rewarded_Ads.h"
#include "kit/BackGroundController.h"
#include "kit/CoinController.h"
#include "kit/FPSDisplay.h"
#include "kit/MenuWidgets.h"
#include "kit/SceneKit.h"
#include "kit/ScoreController.h"
#include "kit/VSGameController.h"
#include "mainmenu/GameCardLayout.h"
#include "mainmenu/GameSelectManager.h"
#include "mainmenu/RankPanelLayout.h"
#include "options/OptionsController.h"
#include "options/OptionsPanelLayout.h"

using namespace eng;

namespace {
constexpr float kSnapTop = 340, kSnapHeight = 1400;

/// The pictures the background sets fill in: three on the canvas, one in the world.
BackGroundController& background(Scene& scene, GameObject& canvas) {
    GameObject& world = scene.createObject("Bg4");
    world.setPosition({-3.3f, -7.6f});
    SpriteRenderer& bg4 = world.addComponent<SpriteRenderer>();
    bg4.size = {4.0f, 4.0f};
    bg4.color = Color{255, 255, 255, 170};
    bg4.sortingOrder = -10;

    BackGroundController& ctrl = scene.createObject("BackGroundController").addComponent<BackGroundController>();
    ctrl.Bg4 = &bg4;
    const struct {
        const char* name;
        float x, y, size;
    } spots[] = {{"Bg1", 935, 262, 150}, {"Bg2", 150, 268, 150}, {"Bg3", 540, 1845, 150}};
    Image* images[3];
    for (int i = 0; i < 3; ++i) {
        Image& img = UiFactory::picture(canvas, spots[i].name, "", 0, 0, spots[i].size, spots[i].size, spots[i].x, spots[i].y);
        img.raycastTarget = false;
        images[i] = &img;
    }
    ctrl.Bg1 = images[0];
    ctrl.Bg2 = images[1];
    ctrl.Bg3 = images[2];
    ctrl.backGrounds = {
        {"Sprites/sun", "Sprites/cloud", "Sprites/cloud", "Sprites/flower"},
        {"Sprites/kite", "Sprites/balloon", "Sprites/cloud", "Sprites/tree"},
        {"Sprites/butterfly", "Sprites/flower", "Sprites/sun", "Sprites/tree"},
    };
    return ctrl;
}
} // namespace

Template MainMenuLayout::coinsEffect() {
    return Template{"GetCoinsEffect", [](GameObject& root) {
                        root.addComponent<RectTransform>().stretch();
                        GameObject& burst = UiFactory::rect(root, "CoinBurst", 0.5f, 0.45f, 10, 10);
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

                        Image& pill = UiFactory::box(root, "GetCoinsBadge", 0.5f, 0.45f, 420, 190, SceneKit::Gold, 95);
                        pill.raycastTarget = false;
                        pill.outlineWidth = 8;
                        pill.outlineColor = SceneKit::White;
                        pill.shadowOffset = 12;
                        UiFactory::picture(pill.gameObject(), "GetCoinsIcon", "Sprites/coin", 0, 0.5f, 130, 130, 100, 0)
                            .raycastTarget = false;
                        UiFactory::label(pill.gameObject(), "GetCoinsText", "+50", 110, SceneKit::White, 0.5f, 0.5f, 230,
                                         160, 65, 0)
                            .shadowOffset = 5;
                        pill.gameObject().addComponent<Animator>().addState(
                            AnimationClip("Rise", 1.6f)
                                .scale("", {{0, {0.3f, 0.3f}}, {0.25f, {1.15f, 1.15f}}, {0.4f, {1, 1}}})
                                .position("", {{0, {0, 0}}, {0.9f, {0, 0}}, {1.6f, {0, -260}}}, Ease::InOut)
                                .alpha("", {{0, 1}, {1.1f, 1}, {1.6f, 0}}));
                    }};
}

void MainMenuLayout::build(Scene& scene) {
    SceneKit::camera(scene, Color::hex(0xBFE8FF));
    SceneKit::settings(scene);
    scene.createObject("GameManager").addComponent<GameManager>();
    MenuWidgets::menuMusic(scene);
    scene.createObject("VSGameController").addComponent<VSGameController>();
    // A developer's overlay, off unless the engine setting "fps" is "on".
    scene.createObject("FPSDisplay").addComponent<FPSDisplay>().enabled = scene.engine().setting("fps") == "on";

    GameObject& canvas = UiFactory::canvas(scene, "Canvas");
    background(scene, canvas);
    Label& title = UiFactory::label(canvas, "Title", "Numzo", 130, SceneKit::Orange, 0.5f, 0, 600, 150, 0, 265);
    title.shadowOffset = 8;

    // Snap's pages slide under everything drawn after it.
    GameObject& snapObj = UiFactory::rect(canvas, "Snap", 0.5f, 0, 1080, kSnapHeight, 0, kSnapTop + kSnapHeight * 0.5f);
    ScrollSnap& snap = snapObj.addComponent<ScrollSnap>();
    snap.showDots = true;
    GameObject& content = UiFactory::fill(snapObj, "Parent");
    snap.content.reset(&content);
    GameCardLayout::pages(content);
    MenuWidgets::pageArrows(canvas, snap, kSnapTop + kSnapHeight - 50);

    // Top bar: gold, score, coins for a video, settings.
    GameObject& manager = UiFactory::fill(canvas, "GameSelectManager");
    GameSelectManager& select = manager.addComponent<GameSelectManager>();
    manager.addComponent<CoinController>().CoinText = &SceneKit::badge(canvas, "CoinText", "Sprites/coin", 0, 0, 160, 100, SceneKit::Gold);
    manager.addComponent<ScoreController>().ScoreText =
        &SceneKit::badge(canvas, "ScoreText", "Sprites/star", 0, 0, 445, 100, SceneKit::Orange);
    select.Snap = &snap;
    select.Parent = &content;
    select.AdsBannerPosition = BannerPosition::BottomCenter;
    select.BannerAds = &manager.addComponent<Banner_Ads>();
    select.RewardedAds = &manager.addComponent<Rewarded_Ads>();
    select.GetCoinsEffect = coinsEffect();

    Button& video = SceneKit::button(canvas, "WatchVideoButton", "", 0, 0, 240, 140, SceneKit::Green, 720, 100);
    UiFactory::picture(video.gameObject(), "WatchVideoIcon", "Sprites/video", 0, 0.5f, 92, 92, 62, 0).raycastTarget = false;
    UiFactory::label(video.gameObject(), "WatchVideoText", "+50", 64, SceneKit::White, 1, 0.5f, 130, 110, -72, 0)
        .shadowOffset = 4;
    Rewarded_Ads* rewarded = select.RewardedAds;
    video.addListener([rewarded] { rewarded->RequestAds(); });

    OptionsController& options = OptionsPanelLayout::build(canvas);
    SceneKit::iconButton(canvas, "SettingsButton", "Sprites/settings", 0, 0, 150, SceneKit::Purple, 965, 100)
        .addListener([&options] { options.OpenOptionMenu(); });
    // Panels over the settings button they open from.
    GameObject& optionsPanel = *options.OptionMenuPanel;
    optionsPanel.setAsLastSibling();
    RankPanelLayout::build(canvas);
    // The coin effect plays over the cards and the top bar.
    manager.setAsLastSibling();
}
