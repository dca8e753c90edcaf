// The answer moment on three buttons: how long taps wait after each kind of answer (a wrong
// answer to a question that stays only as long as its shake), which buttons are dimmed while
// they wait, and a hold-off with nothing judged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "kit/AnswerFeedback.h"
#include "kit/AnswerMoment.h"
#include "kit/Shake.h"
#include "support/GameFixture.h"

namespace {

class AnswerMomentTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine->scenes().registerScene("AnswerMomentBoard", 90, [this](eng::Scene& s) {
            eng::GameObject& canvas = eng::UiFactory::canvas(s, "Canvas");
            std::vector<eng::GameObject*> buttons;
            for (int k = 0; k < 3; ++k) {
                eng::Image& b = eng::UiFactory::box(canvas, "Answer" + std::to_string(k),
                                                    {.anchor = {0.5f, 0}, .size = {500, 200}, .offset = {0, 400.0f + 300.0f * k}},
                                                    {.color = eng::Color::hex(0xFFFFFF)});
                b.gameObject().addComponent<AnswerFeedback>().Silent = true;
                buttons.push_back(&b.gameObject());
            }
            moment = &s.createObject("Moment").addComponent<AnswerMoment>();
            moment->Bind(buttons, [this](int k) { taken.push_back(k); });
        });
        load("AnswerMomentBoard");
    }
    /// Whether button `k` is shown faded under its veil.
    bool veiled(int k) const {
        const eng::GameObject* v = find("Answer" + std::to_string(k))->findChild("Veil");
        return v && v->activeInHierarchy();
    }
    /// Frames from now until the buttons take taps again.
    int framesUntilFree() {
        int n = 0;
        while (moment->Busy() && n < 600) {
            frames(1);
            ++n;
        }
        return n;
    }

    AnswerMoment* moment = nullptr;
    std::vector<int> taken;
};

TEST_F(AnswerMomentTest, TapsWaitForTheAnswerShownAndOnlyForTheShakeWhenTheQuestionStays) {
    const struct {
        const char* what;
        int tapped, right;
        float seconds;           // until taps are taken again
        std::vector<bool> dimmed; // while they are not
    } cases[] = {
        {"a wrong answer to a question that stays", 0, -1, 0.36f, {false, true, true}},
        {"a wrong answer with the right one shown", 0, 2, 0.6f, {false, true, false}},
        {"a right answer", 1, 1, 0.6f, {true, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        taken.clear();
        tap("Answer" + std::to_string(c.tapped));
        ASSERT_EQ(taken, std::vector<int>{c.tapped});
        moment->Begin(c.tapped, c.right, {});
        frames(1);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(veiled(k), c.dimmed[k]) << "button " << k;
        tap("Answer2");
        EXPECT_EQ(taken.size(), 1u) << "a tap during the moment";
        // Two frames went to the tap above.
        const float waited = static_cast<float>(framesUntilFree() + 3) / 60;
        EXPECT_NEAR(waited, c.seconds, 2.5f / 60);
        for (int k = 0; k < 3; ++k) EXPECT_FALSE(veiled(k)) << "button " << k << " lit again";
        EXPECT_FALSE(find("Answer0")->getComponent<Shake>()->playing());
        tap("Answer2");
        EXPECT_EQ(taken.size(), 2u) << "the next tap is taken";
    }
}

TEST_F(AnswerMomentTest, AHoldOffDimsEveryButtonJudgesNoneAndEndsOnTime) {
    moment->HoldOff(0.3f);
    frames(1);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(veiled(k));
        EXPECT_EQ(find("Answer" + std::to_string(k))->getComponent<AnswerFeedback>()->shown(), 0);
    }
    tap("Answer1");
    EXPECT_TRUE(taken.empty());
    EXPECT_NEAR(static_cast<float>(framesUntilFree() + 3) / 60, 0.3f, 2.5f / 60);
    tap("Answer1");
    EXPECT_EQ(taken, std::vector<int>{1});
    // An answer's moment is not cut short by a hold-off asked for during it.
    moment->Begin(1, 1, {});
    moment->HoldOff(0.05f);
    EXPECT_NEAR(static_cast<float>(framesUntilFree()) / 60, 0.6f, 2.5f / 60);
}

} // namespace
