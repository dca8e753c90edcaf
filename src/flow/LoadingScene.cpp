#include "flow/LoadingScene.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/Log.h"
#include "engine/platform/AssetPacks.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "flow/GameManager.h"
#include "flow/SceneOperation.h"
#include "kit/UIBackgroundMusicManager.h"

void LoadingScene::start() {
    if (eng::GameObject* music = UIBackgroundMusicManager::UIBackgroundMusicManagerObject.get())
        engine().destroy(*music);
    eng::LinkCheck(*this)
        .need("loadingImagePercent", loadingImagePercent)
        .need("LoadingpercentText", LoadingpercentText)
        .need("canvasGroup", canvasGroup)
        .need("LoadingSceneCamera", LoadingSceneCamera);
    _camera.reset(engine().find("Main Camera"));
    if (!GameManager::ThisGameType) {
        SceneOperation::GoScene(engine(), EnumSceneManager::MainMenu);
        return;
    }
    const int index = static_cast<int>(GameManager::ThisGameType->SceneId);
    if (!engine().scenes().hasScene(index)) {
        eng::Log::error("The " + toString(GameManager::ThisGameType->SceneId) +
                        " scene is missing from the scene list; back to the level map");
        SceneOperation::GoScene(engine(), EnumSceneManager::Level);
        return;
    }
    const std::string scene = toString(GameManager::ThisGameType->SceneId);
    if (eng::AssetPacks::ready(scene))
        load(index);
    else
        startRoutine(LoadWhenFilesAreThere(index, scene));
    startRoutine(LoadingScenes());
    loadingCount = 0.02f;
}

eng::Routine LoadingScene::LoadWhenFilesAreThere(int index, std::string scene) {
    // The game reads its files as its scene is built, so the build waits for them.
    while (!eng::AssetPacks::ready(scene)) co_await eng::NextFrame();
    load(index);
}

void LoadingScene::load(int index) {
    asyncOperation = engine().scenes().loadSceneAdditiveAsync(index);
    loadStarted_ = true;
}

eng::Routine LoadingScene::LoadingScenes() {
    for (;;) {
        co_await eng::WaitForSeconds(loadingCount);
        float shown = std::floor(std::clamp(percent, 0.0f, 100.0f));
        if (loadingImagePercent) loadingImagePercent->setValueWithoutNotify(shown);
        // Turkish writes the sign first: "%22".
        if (LoadingpercentText) {
            // Appended rather than "%" + number: gcc 12 at -O3 warns falsely on that form.
            std::string text = "%";
            text += std::to_string(static_cast<int>(shown));
            LoadingpercentText->text = text;
        }
        percent += 2;
        if (percent >= 100) {
            Finish();
            co_return;
        }
    }
}

void LoadingScene::Finish() {
    if (LoadingSceneCamera) LoadingSceneCamera->setActive(false);
    // The bar is timed; a load still running is waited for before the game scene takes over.
    startRoutine(ActivateWhenLoaded());
}

eng::Routine LoadingScene::ActivateWhenLoaded() {
    while (!loadStarted_ || (asyncOperation && !asyncOperation->isDone())) co_await eng::NextFrame();
    if (asyncOperation && asyncOperation->scene()) engine().scenes().setActiveScene(asyncOperation->scene());
    startRoutine(FadeLoadingScreen(0, 0.5f));
}

eng::Routine LoadingScene::FadeLoadingScreen(float targetValue, float duration) {
    if (_camera) {
        engine().destroy(*_camera);
        _camera.reset();
    }
    float from = canvasGroup ? canvasGroup->alpha : 1.0f;
    float t = 0;
    while (t < duration) {
        // Fading from 1 to 0 over 0.5 seconds, alpha is 0.5 at t = 0.25.
        if (canvasGroup) canvasGroup->alpha = from + (targetValue - from) * (t / duration);
        t += engine().time().deltaTime();
        co_await eng::NextFrame();
    }
    // The loop stops without drawing t = duration, so the exact target is set here.
    if (canvasGroup) canvasGroup->alpha = targetValue;
    // The object carries this component too, so this has to stay the last step.
    engine().destroy(gameObject());
}
