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
#include "engine/i18n/Translator.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "flow/ads/Banner_Ads.h"
#include "flow/ads/Interstitial_Ads.h"
#include "kit/BackKey.h"
#include "kit/Badges.h"
#include "kit/Buttons.h"
#include "kit/CoinController.h"
#include "kit/Icons.h"
#include "kit/Palette.h"
#include "kit/Panels.h"
#include "kit/ScoreController.h"

using namespace eng;

namespace {
/// A hidden modal panel 900 wide; returns its card.
GameObject& panel(GameObject& canvas, const std::string& name, float height) {
    GameObject& card = Panels::modal(canvas, name, {.size = {900, height}});
    card.parent()->setActive(false);
    return card;
}

/// A round button of the result screen's bottom row, `dx` from the middle.
Placement roundButton(float dx) { return {.anchor = {0.5f, 0}, .size = {150, 150}, .offset = {dx, 1060}}; }

/// The result's star moment: the stars fill one by one, the last one settles at its end.
constexpr float kStarsSeconds = 1.2f;
/// The interstitial waits out the star moment and a breath after it, so the child sees every
/// star earned before an ad can cover them.
constexpr float kAdAfterResultSeconds = kStarsSeconds + 0.3f;

AnimationClip starsClip(int stars) {
    AnimationClip clip("Stars" + std::to_string(stars), kStarsSeconds);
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
        clip.alpha("ResultTitle" + std::to_string(k),
                   {{0, k == stars ? 1.0f : 0.0f}, {kStarsSeconds, k == stars ? 1.0f : 0.0f}});
    return clip;
}

/// The level badge of the top bar and a button of the pause menu, canvas pixels.
constexpr Vec2 kLevelBadge{290, 120};
constexpr Vec2 kPauseItem{700, 160};

/// The top bar's room at each screen edge, and its button.
constexpr float kBarMargin = 25;
constexpr Vec2 kPauseButton{140, 140};

/// Pause, the level number, the coin and score badges: the pause button and the score pill
/// the same distance from their edges, and the same gap between every two.
void topBar(GameObject& canvas, GameController& gc, InGameHud& hud) {
    GameObject& bar = UiFactory::rect(canvas, "TopBar", {.anchor = {0.5f, 0}, .size = {1080, 170}, .offset = {0, 95}});
    const float gap = (1080 - 2 * kBarMargin - kPauseButton.x - kLevelBadge.x - 2 * Badges::kBadgeSize.x) / 3;
    const float pauseAt = kBarMargin + kPauseButton.x / 2;
    const float levelAt = kBarMargin + kPauseButton.x + gap + kLevelBadge.x / 2;
    const float scoreAt = kBarMargin + Badges::kBadgeSize.x / 2; // from the right edge
    const float coinAt = scoreAt + Badges::kBadgeSize.x + gap;
    Buttons::symbolButton(bar, "PauseButton", Icons::Pause,
                         {.anchor = {0, 0.5f}, .size = kPauseButton, .offset = {pauseAt, 0}}, Palette::Blue)
        .addListener([&gc] { gc.PauseToogle(); });
    // The word and the number each keep a place of their own, the number's wide enough for
    // "100" (a level number never runs into the word, nor into the pill's round end).
    Image& levelBox =
        UiFactory::box(bar, "LevelBadge", {.anchor = {0, 0.5f}, .size = kLevelBadge, .offset = {levelAt, 0}},
                       {.color = Palette::Purple, .radius = 60, .outline = 5, .outlineColor = Palette::White});
    UiFactory::label(levelBox.gameObject(), "LevelCaption", eng::tr("Bölüm"),
                     {.anchor = {0, 0.5f}, .size = {130, 80}, .offset = {90, 0}}, {.size = 40, .color = Palette::White});
    gc.txtGameLevels.push_back(&UiFactory::label(levelBox.gameObject(), "LevelText", "1",
                                                 {.anchor = {0, 0.5f}, .size = {116, 100}, .offset = {214, 0}},
                                                 {.size = 64, .color = Palette::White, .bestFit = true}));
    hud.coinText = &Badges::badge(
        bar, "CoinText", {.icon = "Sprites/coin", .anchor = {1, 0.5f}, .offset = {-coinAt, 0}, .ring = Palette::Gold});
    hud.scoreText = &Badges::badge(
        bar, "ScoreText", {.icon = "Sprites/trophy", .anchor = {1, 0.5f}, .offset = {-scoreAt, 0}, .ring = Palette::Orange});
}

void pauseMenu(GameObject& canvas, GameController& gc) {
    GameObject& pause = panel(canvas, "PauseMenu", 1050);
    gc.PauseMenu = pause.parent();
    UiFactory::label(pause, "PauseTitle", eng::tr("Mola"), {.anchor = {0.5f, 0}, .size = {800, 160}, .offset = {0, 140}},
                     {.size = 110, .color = Palette::Ink});
    // The same symbols as the result screen's buttons, with their words: four buttons of one
    // size, so their icons are one size and every word has the same room.
    const auto item = [&pause](int row, const char* name, const char* glyph, const std::string& text, Color color) -> Button& {
        const Placement at{.anchor = {0.5f, 0}, .size = kPauseItem, .offset = {0, 345 + 190.0f * row}};
        return Buttons::symbolTextButton(pause, name, glyph, text, at, {.color = color, .fontSize = 60});
    };
    item(0, "ResumeButton", Icons::Play, eng::tr("Devam et"), Palette::Green).addListener([&gc] { gc.Resume(); });
    item(1, "RestartButton", Icons::Replay, eng::tr("Yeniden başla"), Palette::Orange).addListener([&gc] { gc.Restart(); });
    item(2, "LevelMenuButton", Icons::LevelMap, eng::tr("Bölümler"), Palette::Blue).addListener([&gc] { gc.LevelMenu(); });
    item(3, "HomeButton", Icons::Home, eng::tr("Ana menü"), Palette::Purple).addListener([&gc] { gc.GoToHome(); });
}

/// The title of each star count (only the one earned shows) and the three stars that fill.
void resultStars(GameObject& result, GameController& gc) {
    const std::string titles[] = {eng::tr("Tekrar deneyelim!"), eng::tr("Güzel!"), eng::tr("Çok iyi!"), eng::tr("Harika!")};
    for (int k = 0; k <= 3; ++k)
        gc.ResultTitles.push_back(&UiFactory::label(result, "ResultTitle" + std::to_string(k), titles[k],
                                                    {.anchor = {0.5f, 0}, .size = {820, 150}, .offset = {0, 120}},
                                                    {.size = 100, .color = Palette::Orange, .bestFit = true, .shadow = 6}));
    GameObject& stars = UiFactory::rect(result, "Stars", {.anchor = {0.5f, 0}, .size = {800, 260}, .offset = {0, 330}});
    for (int i = 0; i < 3; ++i) {
        // The middle star is the big one, a little higher.
        const float size = i == 1 ? 240.0f : 200.0f;
        const Placement at{.size = {size, size}, .offset = {(i - 1) * 250.0f, i == 1 ? -20.0f : 20.0f}};
        Image& back = UiFactory::picture(stars, "Star" + std::to_string(i), "Sprites/star", at,
                                         {.tint = Color{120, 110, 90, 90}});
        UiFactory::picture(back.gameObject(), "Star" + std::to_string(i) + "Fill", "Sprites/star", {.size = at.size})
            .gameObject()
            .setLocalScale({0, 0});
    }
}

/// The stars' animator with the result's sounds: a fanfare or a soft "never mind", and a
/// sparkle per star.
void resultAnimation(GameObject& result, GameController& gc) {
    Animator& starAnim = result.addComponent<Animator>();
    starAnim.unscaledTime = true;
    for (int s = 0; s <= 3; ++s) {
        starAnim.addState(std::to_string(s), starsClip(s));
        starAnim.transitionWhenInteger(Animator::AnyState, std::to_string(s), "star", s);
    }
    gc.StarAnimationController = &starAnim;
    AudioSystem& audio = result.engine().audio();
    AudioSource& resultSound = result.addComponent<AudioSource>();
    resultSound.playOnAwake = false;
    resultSound.outputGroup = &audio.mixer().effect();
    AudioClip* win = audio.load("Sounds/win");
    AudioClip* lose = audio.load("Sounds/lose");
    AudioClip* pop = audio.load("Sounds/star");
    starAnim.onEvent("Win", [&resultSound, win] { resultSound.playOneShot(win); });
    starAnim.onEvent("Lose", [&resultSound, lose] { resultSound.playOneShot(lose); });
    starAnim.onEvent("StarPop", [&resultSound, pop] { resultSound.playOneShot(pop); });
}

/// The level number, and the coins and score of the run.
void resultCounts(GameObject& result, GameController& gc) {
    const TextStyle number{.size = 72, .color = Palette::Ink};
    GameObject& levelLine =
        UiFactory::rect(result, "ResultLevel", {.anchor = {0.5f, 0}, .size = {800, 90}, .offset = {0, 520}});
    UiFactory::label(levelLine, "ResultLevelCaption", eng::tr("Bölüm"), {.size = {300, 90}, .offset = {-60, 0}},
                     {.size = 56, .color = Palette::Ink});
    gc.txtGameLevels.push_back(&UiFactory::label(levelLine, "ResultLevelText", "1",
                                                 {.size = {160, 90}, .offset = {110, 0}},
                                                 {.size = 64, .color = Palette::Purple}));
    GameObject& earned =
        UiFactory::rect(result, "Earned", {.anchor = {0.5f, 0}, .size = {800, 130}, .offset = {0, 640}});
    UiFactory::picture(earned, "EarnedCoinIcon", "Sprites/coin", {.size = {100, 100}, .offset = {-300, 0}});
    gc.ResultCoinText =
        &UiFactory::label(earned, "ResultCoinText", "0", {.size = {200, 110}, .offset = {-150, 0}}, number);
    UiFactory::picture(earned, "EarnedScoreIcon", "Sprites/trophy", {.size = {100, 100}, .offset = {60, 0}});
    gc.ResultScoreText =
        &UiFactory::label(earned, "ResultScoreText", "0", {.size = {220, 110}, .offset = {220, 0}}, number);
}

/// "Try again" or "next level" in the same place, then replay, level map and home.
void resultButtons(GameObject& result, GameController& gc) {
    const Placement main{.anchor = {0.5f, 0}, .size = {660, 170}, .offset = {0, 830}};
    Button& again = Buttons::button(result, "AgainButton", eng::tr("Tekrar dene"), main, {.color = Palette::Orange});
    again.addListener([&gc] { gc.Restart(); });
    gc.AgainButton = &again.gameObject();
    Button& next = Buttons::button(result, "NewGameButton", eng::tr("Sonraki bölüm"), main, {.color = Palette::Green});
    next.addListener([&gc] { gc.NextLevel(); });
    gc.NewGameButton = &next.gameObject();
    next.gameObject().setActive(false); // a run that ends without a result offers "try again"
    // Won on the last level: no next level, a badge for having done them all.
    Image& done = UiFactory::box(result, "AllDoneBadge", main,
                                 {.color = Palette::Gold, .radius = 85, .outline = 6, .outlineColor = Palette::White,
                                  .shadow = 10, .raycastTarget = false});
    for (float side : {-1.0f, 1.0f})
        UiFactory::picture(done.gameObject(), side < 0 ? "AllDoneStarLeft" : "AllDoneStarRight", "Sprites/star",
                           {.size = {110, 110}, .offset = {side * 250, 0}}, {.raycastTarget = false});
    UiFactory::label(done.gameObject(), "AllDoneText", eng::tr("Hepsi tamam!"), {.size = {380, 140}},
                     {.size = 76, .color = Palette::White, .bestFit = true, .shadow = 5});
    gc.AllDoneBadge = &done.gameObject();
    done.gameObject().setActive(false);
    Buttons::symbolButton(result, "ReplayButton", Icons::Replay, roundButton(-220), Palette::Orange)
        .addListener([&gc] { gc.Restart(); });
    Buttons::symbolButton(result, "LevelMapButton", Icons::LevelMap, roundButton(0), Palette::Blue).addListener([&gc] {
        gc.LevelMenu();
    });
    Buttons::symbolButton(result, "HomeButton", Icons::Home, roundButton(220), Palette::Purple).addListener([&gc] {
        gc.GoToHome();
    });
}

void resultScreen(GameObject& canvas, GameController& gc) {
    GameObject& result = panel(canvas, "GameCompletePanel", 1250);
    gc.GameCompletePanel = result.parent();
    resultStars(result, gc);
    resultAnimation(result, gc);
    resultCounts(result, gc);
    resultButtons(result, gc);
}

/// The first two seconds after game over: a soft veil over the result while it settles.
void veil(GameObject& canvas, GameController& gc) {
    GameObject& veil = UiFactory::fill(canvas, "ViewLoading");
    // Only a veil: the result's buttons take taps while it settles.
    Image& shade = veil.addComponent<Image>();
    shade.color = Color{255, 255, 255, 40};
    shade.raycastTarget = false;
    veil.setActive(false);
    gc.ViewLoading = &veil;
}
} // namespace

void InGameHud::addCounters(GameObject& controller) const {
    controller.addComponent<CoinController>().CoinText = coinText;
    controller.addComponent<ScoreController>().ScoreText = scoreText;
}

InGameHud InGameUi::build(Scene& scene) {
    InGameHud hud;
    GameObject& canvas = UiFactory::canvas(scene, "InGameCanvas", {.sortingOrder = kCanvasOrder});
    hud.canvas = &canvas;

    GameObject& ctrlObj = scene.createObject("GameController");
    GameController& gc = ctrlObj.addComponent<GameController>();
    gc.InterstitialAds = &ctrlObj.addComponent<Interstitial_Ads>();
    gc.InterstitialAds->WaitSeconds = kAdAfterResultSeconds;
    gc.BannerAds = &ctrlObj.addComponent<Banner_Ads>();
    hud.controller = &gc;
    hud.gameOverObj = &ctrlObj;
    // The back key: in play the pause button (and in the pause menu its way back); on the
    // result screen the way to the level map.
    ctrlObj.addComponent<BackKey>().OnBack = [&gc] { gc.Back(); };

    topBar(canvas, gc, hud);
    pauseMenu(canvas, gc);
    resultScreen(canvas, gc);
    veil(canvas, gc);
    return hud;
}
