// The scene dump tells a script what each object says and shows: its clip and whether it
// plays, its picture; objects with neither keep the plain shape.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/automation/SceneDump.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/UiFixture.h"

namespace {

// Compares the JSON made by SceneDump::object() with what a few objects are known to hold: a
// speaker with a clip, a source without one, a UI picture, a world sprite and the bare canvas.
// Audio and key lists are compared exactly, so renaming, adding or reordering keys there fails the
// test.
class SceneDumpTest : public UiFixture {};

TEST_F(SceneDumpTest, NamesTheClipAndWhetherItPlaysAndThePictureShown) {
    eng::GameObject& speaker = box("Speaker", nullptr, {0, 0, 200, 200});
    auto& source = speaker.addComponent<eng::AudioSource>();
    // Set before the first step, so the source is still silent when the first dump is taken.
    source.playOnAwake = false;
    source.clip = engine.audio().load("Sounds/Numbers/7");
    eng::GameObject& silent = widget("Silent", nullptr, {0, 300, 100, 100});
    silent.addComponent<eng::AudioSource>().playOnAwake = false;
    box("Apple", nullptr, {300, 0, 200, 200}).getComponent<eng::Image>()->sprite = "Sprites/apple";
    eng::GameObject& hero = engine.createObject("Hero");
    eng::SpriteRenderer::addTo(hero, {.sprite = "Sprites/hero"});
    frames();

    // Makes a new dump at each call, so play() and stop() must show at once, without a frame in
    // between.
    auto audioOf = [](const eng::GameObject& o) { return eng::SceneDump::object(o)["audio"]; };
    EXPECT_EQ(audioOf(speaker).dump(), R"({"clip":"7","playing":false})");
    source.play();
    EXPECT_EQ(audioOf(speaker).dump(), R"({"clip":"7","playing":true})");
    source.stop();
    EXPECT_FALSE(audioOf(speaker)["playing"].get<bool>());
    EXPECT_EQ(audioOf(silent).dump(), R"({"clip":"","playing":false})");

    // Only the last part of the asset path is expected: "Sprites/apple" becomes "apple", as the
    // clip above becomes "7".
    EXPECT_EQ(eng::SceneDump::object(*engine.find("Apple"))["sprite"], "apple");
    EXPECT_EQ(eng::SceneDump::object(hero)["sprite"], "hero");
    const auto plain = eng::SceneDump::object(*canvas);
    EXPECT_FALSE(plain.contains("audio"));
    EXPECT_FALSE(plain.contains("sprite")) << "a box without a picture";
    std::vector<std::string> keys;
    for (auto it = plain.begin(); it != plain.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"path", "name", "tag", "active", "rect", "components", "children"}));
}

} // namespace
