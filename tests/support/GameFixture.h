// A headless engine with the game's scenes, a fresh data folder and a clean play state; for scene tests.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/Engine.h"

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Makes the engine (call again to "restart the app" on the same data folder).
    void startEngine(std::map<std::string, std::string> settings = {});
    void frames(int n);
    void wait(float seconds);
    /// Presses and releases where a script's `tap` would (fails the test when there is no such
    /// object).
    void tap(const std::string& name);
    /// Presses where `tap` would, moves the finger by `moved` over a few frames and lifts it there.
    void wobblyTap(const std::string& name, eng::Vec2 moved);
    /// Queues a press and a release at the centre of `object` for the next frame, without stepping.
    void pushTap(const eng::GameObject& object);
    /// Queues only the press, or only the release, at the centre of `object`.
    void pushPress(const eng::GameObject& object);
    void pushRelease(const eng::GameObject& object);
    eng::GameObject* find(const std::string& name) const;
    std::string activeScene() const;
    /// Loads a scene and runs one frame.
    void load(const std::string& scene);

    std::string dataDir;
    std::unique_ptr<eng::Engine> engine;
};
