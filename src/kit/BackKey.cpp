// The back key: the ad, then the topmost open panel, then the screen's own step back.
#include "kit/BackKey.h"

#include "engine/Engine.h"
#include "engine/ads/AdsProvider.h"
#include "engine/input/Input.h"

BackKey& BackKey::addPanel(eng::GameObject& panel, std::function<void()> close) {
    panels_.push_back({eng::Ref<eng::GameObject>(&panel), std::move(close)});
    return *this;
}

void BackKey::update() {
    // A scene loading behind the loading screen is not on the screen yet: the key is not its.
    if (gameObject().scene() != engine().scenes().activeScene()) return;
    if (engine().input().keyDown(eng::Key::Escape)) Press();
}

void BackKey::Press() {
    // The full-screen ad lies over every screen; the key closes it as its button would.
    if (engine().ads().isShowing()) {
        engine().ads().closeTapped();
        return;
    }
    for (auto it = panels_.rbegin(); it != panels_.rend(); ++it)
        if (it->object && it->object->activeInHierarchy()) {
            if (it->close) it->close();
            return;
        }
    if (OnBack) OnBack();
}
