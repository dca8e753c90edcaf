// Test fixture: a headless engine with one loaded scene holding a screen canvas, helpers that
// add widgets to it and push pointer gestures through the engine's input, a frame at a time.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class UiFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine.scenes().registerScene("UI", 0, [](eng::Scene& s) {
            auto& c = s.createObject("Canvas");
            c.addComponent<eng::RectTransform>();
            c.addComponent<eng::Canvas>();
        });
        engine.scenes().loadScene("UI");
        engine.step(kFrame);
        canvas = engine.find("Canvas");
        ASSERT_NE(canvas, nullptr);
    }

    /// A widget whose rect is `r` (canvas pixels from the parent's top-left corner).
    eng::GameObject& widget(const std::string& name, eng::GameObject* parent, eng::Rect r) {
        eng::GameObject& o = engine.createObject(name, parent ? parent : canvas);
        o.addComponent<eng::RectTransform>().setTopLeft(r.x, r.y, r.w, r.h);
        return o;
    }
    /// A widget with a plain box image, which takes pointer hits.
    eng::GameObject& box(const std::string& name, eng::GameObject* parent, eng::Rect r,
                         eng::Color c = eng::Color::hex(0xFFFFFF)) {
        eng::GameObject& o = widget(name, parent, r);
        o.addComponent<eng::Image>().color = c;
        return o;
    }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.step(kFrame);
    }
    void tap(eng::Vec2 p) {
        engine.input().pushPointerDown(p);
        frames();
        engine.input().pushPointerUp(p);
        frames();
    }
    /// Presses at `from`, moves in `moves` steps of one frame each to `to` and lifts the
    /// finger with the last step (as a real flick ends).
    void drag(eng::Vec2 from, eng::Vec2 to, int moves) {
        engine.input().pushPointerDown(from);
        frames();
        for (int i = 1; i <= moves; ++i) {
            eng::Vec2 p = eng::Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(moves));
            engine.input().pushPointerMove(p);
            if (i == moves) engine.input().pushPointerUp(to);
            frames();
        }
    }
    eng::Rect rectOf(const eng::GameObject& o) const { return o.getComponent<eng::RectTransform>()->canvasRect(); }

    eng::Engine engine;
    eng::GameObject* canvas = nullptr;
};
