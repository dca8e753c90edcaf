#include "flow/LoadingLayout.h"

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "engine/i18n/Translator.h"
#include "flow/LoadingScene.h"
#include "kit/Palette.h"
#include "kit/Panels.h"
#include "kit/SceneSetup.h"

using namespace eng;

void LoadingLayout::build(Scene& scene) {
    GameObject& cam = SceneSetup::camera(scene);
    SceneSetup::settings(scene);

    GameObject& canvas = UiFactory::canvas(scene, "LoadingCanvas", {.sortingOrder = kCanvasOrder});
    CanvasGroup& group = canvas.addComponent<CanvasGroup>();
    Panels::background(canvas, Palette::Sky, Palette::Cream);
    UiFactory::picture(canvas, "Sun", "Sprites/sun", {.anchor = {0.8f, 0.12f}, .size = {240, 240}});
    UiFactory::picture(canvas, "Cloud1", "Sprites/cloud", {.anchor = {0.2f, 0.2f}, .size = {260, 200}});
    UiFactory::picture(canvas, "Cloud2", "Sprites/cloud", {.anchor = {0.65f, 0.3f}, .size = {200, 150}});

    Image& rocket =
        UiFactory::picture(canvas, "LoadingIcon", "Sprites/rocket", {.anchor = {0.5f, 0.44f}, .size = {300, 300}});
    Animator& bob = rocket.gameObject().addComponent<Animator>();
    bob.unscaledTime = true;
    bob.addState(AnimationClip("Bob", 1.0f, true)
                     .position("", {{0, {0, 0}}, {0.5f, {0, -40}}, {1.0f, {0, 0}}}, Ease::InOut)
                     .rotation("", {{0, -6}, {0.5f, 6}, {1.0f, -6}}, Ease::InOut));

    UiFactory::label(canvas, "LoadingTitle", eng::tr("Hazırlanıyor..."), {.anchor = {0.5f, 0.6f}, .size = {1000, 150}},
                     {.size = 96, .color = Palette::Ink, .shadow = 6});

    GameObject& barObj = UiFactory::rect(canvas, "loadingImagePercent", {.anchor = {0.5f, 0.7f}, .size = {860, 120}});
    Slider& bar = barObj.addComponent<Slider>();
    bar.minValue = 0;
    bar.maxValue = 100;
    bar.wholeNumbers = true;
    bar.interactable = false;
    bar.trackHeight = 70;
    bar.handleSize = 0; // a progress bar, not a control
    bar.fillColor = Palette::Green;
    Label& percent = UiFactory::label(canvas, "LoadingpercentText", "%0", {.anchor = {0.5f, 0.78f}, .size = {400, 120}},
                                      {.size = 80, .color = Palette::Orange, .shadow = 5});

    LoadingScene& loading = canvas.addComponent<LoadingScene>();
    loading.loadingImagePercent = &bar;
    loading.LoadingpercentText = &percent;
    loading.canvasGroup = &group;
    loading.LoadingSceneCamera = &cam;
}
