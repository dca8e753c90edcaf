#include "flow/InGameUi.h"

#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameController.h"
#include "flow/ads/Banner_Ads.h"
#include "flow/ads/Interstitial_Ads.h"
#include "kit/SceneKit.h"

using namespace eng;

namespace {
/// A hidden modal panel 900 wide; returns its card.
GameObject& panel(GameObject& canvas, const std::string& name, float h) {
    GameObject& card = SceneKit::modal(canvas, name, 900, h);
    card.parent()->setActive(false);
    return card;
}

AnimationClip starsClip(int stars) {
    AnimationClip clip("Stars" + std::to_string(stars), 1.2f);
    for (int i = 0; i < 3; ++i) {
        std::string path = "Stars/Star" + std::to_string(i) + "/Star" + std::to_string(i) + "Fill";
        float t0 = 0.15f + 0.3f * i;
        if (i < stars)
            clip.scale(path, {{0, {0, 0}}, {t0, {0, 0}}, {t0 + 0.18f, {1.3f, 1.3f}}, {t0 + 0.3f, {1, 1}}});
        else
            clip.scale(path, {{0, {0, 0}}});
        if (i < stars) clip.event(t0 + 0.18f, "StarPop");
    }
    clip.event(0.05f, stars > 0 ? "Win" : "Lose");
    for (int k = 0; k <= 3; ++k)
        clip.alpha("ResultTitle" + std::to_string(k), {{0, k == stars ? 1.0f : 0.0f}, {1.2f, k == stars ? 1.0f : 0.0f}});
    return clip;
}
} // namespace

InGameHud InGameUi::build(Scene& scene) {
    InGameHud hud;
    GameObject& canvas = UiFactory::canvas(scene, "InGameCanvas", 10);
    hud.canvas = &canvas;

    GameObject& ctrlObj = scene.createObject("GameController");
    GameController& gc = ctrlObj.addComponent<GameController>();
    gc.InterstitialAds = &ctrlObj.addComponent<Interstitial_Ads>();
    gc.BannerAds = &ctrlObj.addComponent<Banner_Ads>();
    hud.controller = &gc;
    hud.gameOverObj = &ctrlObj;

    // Top bar.
    GameObject& bar = UiFactory::rect(canvas, "TopBar", 0.5f, 0, 1080, 170, 0, 95);
    SceneKit::iconButton(bar, "PauseButton", "Sprites/pause", 0, 0.5f, 140, SceneKit::Blue, 95, 0).addListener([&gc] {
        gc.PauseToogle();
    });
    Image& levelBox = UiFactory::box(bar, "LevelBadge", 0.5f, 0.5f, 260, 120, SceneKit::Purple, 60, -215, 0);
    levelBox.outlineWidth = 5;
    levelBox.outlineColor = SceneKit::White;
    UiFactory::label(levelBox.gameObject(), "LevelCaption", "Bölüm", 40, SceneKit::White, 0.35f, 0.5f, 150, 80);
    Label& levelText = UiFactory::label(levelBox.gameObject(), "LevelText", "1", 64, SceneKit::White, 0.78f, 0.5f, 110, 100);
    gc.txtGameLevels.push_back(&levelText);
    hud.coinText = &SceneKit::badge(bar, "CoinText", "Sprites/coin", 1, 0.5f, -420, 0, SceneKit::Gold);
    hud.scoreText = &SceneKit::badge(bar, "ScoreText", "Sprites/star", 1, 0.5f, -140, 0, SceneKit::Orange);

    // Pause menu.
    GameObject& pause = panel(canvas, "PauseMenu", 1050);
    gc.PauseMenu = pause.parent();
    UiFactory::label(pause, "PauseTitle", "Mola", 110, SceneKit::Ink, 0.5f, 0, 800, 160, 0, 140);
    SceneKit::button(pause, "ResumeButton", "Devam et", 0.5f, 0, 640, 170, SceneKit::Green, 0, 340).addListener([&gc] { gc.Resume(); });
    SceneKit::button(pause, "RestartButton", "Yeniden başla", 0.5f, 0, 640, 150, SceneKit::Orange, 0, 540).addListener([&gc] {
        gc.Restart();
    });
    SceneKit::button(pause, "LevelMenuButton", "Bölümler", 0.5f, 0, 640, 150, SceneKit::Blue, 0, 720).addListener([&gc] {
        gc.LevelMenu();
    });
    SceneKit::button(pause, "HomeButton", "Ana menü", 0.5f, 0, 640, 150, SceneKit::Purple, 0, 900).addListener([&gc] {
        gc.GoToHome();
    });

    // Result screen.
    GameObject& result = panel(canvas, "GameCompletePanel", 1250);
    gc.GameCompletePanel = result.parent();
    const char* titles[] = {"Tekrar deneyelim!", "Güzel!", "Çok iyi!", "Harika!"};
    for (int k = 0; k <= 3; ++k) {
        Label& t = UiFactory::label(result, "ResultTitle" + std::to_string(k), titles[k], 100, SceneKit::Orange, 0.5f, 0,
                                    820, 150, 0, 120);
        t.shadowOffset = 6;
        t.bestFit = true;
    }
    GameObject& stars = UiFactory::rect(result, "Stars", 0.5f, 0, 800, 260, 0, 330);
    for (int i = 0; i < 3; ++i) {
        float size = i == 1 ? 240.0f : 200.0f;
        Image& back = UiFactory::picture(stars, "Star" + std::to_string(i), "Sprites/star", 0.5f, 0.5f, size, size,
                                         (i - 1) * 250.0f, i == 1 ? -20.0f : 20.0f);
        back.color = Color{120, 110, 90, 90};
        UiFactory::picture(back.gameObject(), "Star" + std::to_string(i) + "Fill", "Sprites/star", 0.5f, 0.5f, size, size)
            .gameObject()
            .setLocalScale({0, 0});
    }
    Animator& starAnim = result.addComponent<Animator>();
    starAnim.unscaledTime = true;
    for (int s = 0; s <= 3; ++s) {
        starAnim.addState(std::to_string(s), starsClip(s));
        starAnim.transitionWhenInteger(Animator::AnyState, std::to_string(s), "star", s);
    }
    gc.StarAnimationController = &starAnim;
    // Sounds of the result: a fanfare or a soft "never mind", and a sparkle per star.
    AudioSource& resultSound = result.addComponent<AudioSource>();
    resultSound.playOnAwake = false;
    resultSound.outputGroup = &scene.engine().audio().mixer().effect();
    AudioSystem& audio = scene.engine().audio();
    AudioClip* win = audio.load("Sounds/win");
    AudioClip* lose = audio.load("Sounds/lose");
    AudioClip* pop = audio.load("Sounds/star");
    starAnim.onEvent("Win", [&resultSound, win] { resultSound.playOneShot(win); });
    starAnim.onEvent("Lose", [&resultSound, lose] { resultSound.playOneShot(lose); });
    starAnim.onEvent("StarPop", [&resultSound, pop] { resultSound.playOneShot(pop); });

    GameObject& levelLine = UiFactory::rect(result, "ResultLevel", 0.5f, 0, 800, 90, 0, 520);
    UiFactory::label(levelLine, "ResultLevelCaption", "Bölüm", 56, SceneKit::Ink, 0.5f, 0.5f, 300, 90, -60, 0);
    Label& resultLevel = UiFactory::label(levelLine, "ResultLevelText", "1", 64, SceneKit::Purple, 0.5f, 0.5f, 160, 90, 110, 0);
    gc.txtGameLevels.push_back(&resultLevel);
    GameObject& earned = UiFactory::rect(result, "Earned", 0.5f, 0, 800, 130, 0, 640);
    UiFactory::picture(earned, "EarnedCoinIcon", "Sprites/coin", 0.5f, 0.5f, 100, 100, -300, 0);
    gc.ResultCoinText = &UiFactory::label(earned, "ResultCoinText", "0", 72, SceneKit::Ink, 0.5f, 0.5f, 200, 110, -150, 0);
    UiFactory::picture(earned, "EarnedScoreIcon", "Sprites/trophy", 0.5f, 0.5f, 100, 100, 60, 0);
    gc.ResultScoreText = &UiFactory::label(earned, "ResultScoreText", "0", 72, SceneKit::Ink, 0.5f, 0.5f, 220, 110, 220, 0);

    Button& again = SceneKit::button(result, "AgainButton", "Tekrar dene", 0.5f, 0, 660, 170, SceneKit::Orange, 0, 830);
    again.addListener([&gc] { gc.Restart(); });
    gc.AgainButton = &again.gameObject();
    Button& next = SceneKit::button(result, "NewGameButton", "Sonraki bölüm", 0.5f, 0, 660, 170, SceneKit::Green, 0, 830);
    next.addListener([&gc] { gc.NextLevel(); });
    gc.NewGameButton = &next.gameObject();
    next.gameObject().setActive(false); // a run that ends without a result offers "try again"
    SceneKit::iconButton(result, "ReplayButton", "Sprites/again", 0.5f, 0, 150, SceneKit::Orange, -220, 1060).addListener([&gc] {
        gc.Restart();
    });
    SceneKit::iconButton(result, "LevelMapButton", "Sprites/map", 0.5f, 0, 150, SceneKit::Blue, 0, 1060).addListener([&gc] {
        gc.LevelMenu();
    });
    SceneKit::iconButton(result, "HomeButton", "Sprites/home", 0.5f, 0, 150, SceneKit::Purple, 220, 1060).addListener([&gc] {
        gc.GoToHome();
    });

    // The first two seconds after game over: a soft veil over the result while it settles.
    GameObject& veil = UiFactory::fill(canvas, "ViewLoading");
    veil.addComponent<Image>().color = Color{255, 255, 255, 40};
    veil.setActive(false);
    gc.ViewLoading = &veil;
    return hud;
}
