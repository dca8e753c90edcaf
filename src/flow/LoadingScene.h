// The loading screen: a timed bar from 0 to 98 %, the game scene loaded beside it (once the files
// only that game needs are there), then a fade.
#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace eng {
class AsyncLoad;
class CanvasGroup;
class GameObject;
class Label;
class Slider;
} // namespace eng

class LoadingScene : public eng::Component {
public:
    eng::Slider* loadingImagePercent = nullptr;
    eng::Label* LoadingpercentText = nullptr;
    std::shared_ptr<eng::AsyncLoad> asyncOperation;
    /// The loading screen's own camera, removed once the game scene shows.
    eng::Ref<eng::GameObject> _camera;
    float percent = 0;
    float loadingCount = 0;
    eng::CanvasGroup* canvasGroup = nullptr;
    eng::Ref<eng::GameObject> LoadingSceneCamera;

    void start() override;
    eng::Routine LoadingScenes();
    void Finish();
    eng::Routine FadeLoadingScreen(float targetValue, float duration);

private:
    eng::Routine LoadWhenFilesAreThere(int index, std::string scene);
    eng::Routine ActivateWhenLoaded();
    void load(int index);

    bool loadStarted_ = false;
};
