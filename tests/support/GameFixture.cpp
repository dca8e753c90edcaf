#include "support/GameFixture.h"

#include <filesystem>
#include <optional>

#include "app/GameScenes.h"
#include "engine/Random.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/input/Input.h"
#include "engine/platform/Paths.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "kit/CoinController.h"
#include "kit/ScoreController.h"
#include "support/RunGame.h"

// The statics outlive each test, so they are reset before the engine starts.
void GameFixture::SetUp() {
    dataDir = freshTempDir("scene");
    eng::Paths::setDataDir(dataDir);
    eng::Random::seed(7);
    GameManager::ThisGameType.reset();
    GameManager::GameLevel.reset();
    GameManager::UserInfo.reset();
    GameManager::IsGameOver = false;
    CoinController::Coin = 0;
    ScoreController::Score = 0;
    startEngine();
}

void GameFixture::TearDown() {
    // The engine goes first, so nothing is using the folder when it is deleted.
    engine.reset();
    std::filesystem::remove_all(dataDir);
}

void GameFixture::startEngine(std::map<std::string, std::string> settings) {
    engine.reset();
    eng::EngineOptions o;
    o.settings = std::move(settings);
    engine = std::make_unique<eng::Engine>(o);
    GameScenes::registerAll(*engine);
}

void GameFixture::frames(int n) {
    for (int i = 0; i < n; ++i) engine->step(1.0f / 60.0f);
}

// Rounds up to whole frames: 0.51 seconds is 30.6 frames and runs 31.
void GameFixture::wait(float seconds) { frames(static_cast<int>(seconds * 60.0f + 0.999f)); }

eng::GameObject* GameFixture::find(const std::string& name) const {
    return eng::AutomationDriver::findTarget(*engine, name);
}

void GameFixture::tap(const std::string& name) {
    std::optional<eng::Vec2> at = eng::AutomationDriver::aimAt(*engine, name);
    ASSERT_TRUE(at) << "no active object " << name;
    const eng::Vec2 p = *at;
    // Press and release get a frame each, unlike pushTap, which queues both for the same frame.
    engine->input().pushPointerDown(p);
    frames(1);
    engine->input().pushPointerUp(p);
    frames(1);
}

void GameFixture::wobblyTap(const std::string& name, eng::Vec2 moved) {
    std::optional<eng::Vec2> at = eng::AutomationDriver::aimAt(*engine, name);
    ASSERT_TRUE(at) << "no active object " << name;
    const eng::Vec2 from = *at;
    engine->input().pushPointerDown(from);
    frames(1);
    constexpr int kSteps = 3;
    for (int i = 1; i <= kSteps; ++i) {
        engine->input().pushPointerMove(eng::Vec2::lerp(from, from + moved, static_cast<float>(i) / kSteps));
        frames(1);
    }
    engine->input().pushPointerUp(from + moved);
    frames(1);
}

void GameFixture::pushTap(const eng::GameObject& object) {
    pushPress(object);
    pushRelease(object);
}

void GameFixture::pushPress(const eng::GameObject& object) {
    // Layout is brought up to date first, so the centre is that of the current position.
    eng::LayoutGroup::layoutAll(*engine);
    engine->input().pushPointerDown(eng::objectCanvasRect(object).center());
}

void GameFixture::pushRelease(const eng::GameObject& object) {
    eng::LayoutGroup::layoutAll(*engine);
    engine->input().pushPointerUp(eng::objectCanvasRect(object).center());
}

std::string GameFixture::activeScene() const {
    eng::Scene* s = engine->scenes().activeScene();
    return s ? s->name() : "";
}

void GameFixture::load(const std::string& scene) {
    engine->scenes().loadScene(scene);
    frames(1);
}
