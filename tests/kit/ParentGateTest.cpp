// The parent gate on a screen of its own: a tap or a hold shorter than three seconds, a wrong
// answer, closing it and the back key open nothing; three seconds held and the right product of
// the question in words open the address once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/WebLink.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "kit/BackKey.h"
#include "kit/DefaultSettings.h"
#include "kit/ParentGate.h"
#include "kit/ParentGateLayout.h"
#include "support/GrownUp.h"

using namespace eng;

namespace {

constexpr const char* kUrl = "https://store.example.com/apps/numzo";

class ParentGateTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    /// The keys' click sound and the mixer groups may point into an engine of an earlier test.
    static void forgetSettings() {
        DefaultSettings::ButtonClickSoundEffect = nullptr;
        DefaultSettings::AudioMixer = nullptr;
        DefaultSettings::Music = nullptr;
        DefaultSettings::Effect = nullptr;
    }
    void SetUp() override {
        forgetSettings();
        WebLink::setInterceptor([this](const std::string& url) { opened.push_back(url); });
        engine.scenes().registerScene("Gate", 0, [this](Scene& s) {
            GameObject& canvas = UiFactory::canvas(s, "Canvas");
            back = &canvas.addComponent<BackKey>();
            gate = &ParentGateLayout::build(canvas, *back);
        });
        engine.scenes().loadScene("Gate");
        frames(1);
        ASSERT_FALSE(gate->isOpen()) << "hidden until asked";
        gate->OpenLink(kUrl);
        frames(1);
    }
    void TearDown() override {
        WebLink::setInterceptor({});
        forgetSettings();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step(kFrame);
    }
    GameObject& object(const std::string& name) {
        GameObject* o = engine.scenes().activeScene()->find(name, true);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    Vec2 centre(const std::string& name) {
        LayoutGroup::layoutAll(engine);
        return object(name).getComponent<RectTransform>()->canvasRect().center();
    }
    void tap(const std::string& name) {
        const Vec2 p = centre(name);
        engine.input().pushPointerDown(p);
        frames(1);
        engine.input().pushPointerUp(p);
        frames(1);
    }
    /// Holds the hold button for `seconds`, then lets go.
    void hold(float seconds) {
        const Vec2 p = centre("HoldButton");
        engine.input().pushPointerDown(p);
        frames(1 + static_cast<int>(seconds / kFrame));
        engine.input().pushPointerUp(p);
        frames(1);
    }
    /// Taps the digits of `number`, then the check key.
    void answer(int number) {
        for (char d : std::to_string(number)) tap(std::string("Key") + d);
        tap("KeyCheck");
    }
    bool asking() { return object("QuestionStep").activeInHierarchy(); }
    std::string question() { return object("QuestionText").getComponent<Label>()->text; }
    float fill() { return object("HoldFill").getComponent<Image>()->fillAmount(); }

    Engine engine;
    BackKey* back = nullptr;
    ParentGate* gate = nullptr;
    std::vector<std::string> opened;
};

TEST_F(ParentGateTest, ATapOrAHoldShorterThanThreeSecondsAsksNothing) {
    const struct {
        const char* what;
        float seconds;
    } cases[] = {{"a quick tap", 0}, {"one second", 1}, {"just under three seconds", 2.8f}};
    for (const auto& c : cases) {
        hold(c.seconds);
        EXPECT_TRUE(gate->isOpen()) << c.what;
        EXPECT_TRUE(object("HoldStep").activeInHierarchy()) << c.what;
        EXPECT_FALSE(asking()) << c.what;
        EXPECT_FLOAT_EQ(fill(), 0) << c.what << ": letting go starts the three seconds again";
    }
    // Held long enough in all, but let go in between.
    hold(2);
    hold(2);
    EXPECT_FALSE(asking()) << "two holds of two seconds";

    // Held, then slid off the button: the hold ends there.
    engine.input().pushPointerDown(centre("HoldButton"));
    frames(30);
    EXPECT_GT(fill(), 0) << "the fill shows the hold";
    engine.input().pushPointerMove({540, 1880});
    frames(240);
    engine.input().pushPointerUp({540, 1880});
    frames(1);
    EXPECT_FALSE(asking()) << "slid off";
    EXPECT_TRUE(opened.empty());
}

TEST_F(ParentGateTest, AfterThreeSecondsHeldItAsksAMultiplicationInWords) {
    hold(3.1f);
    ASSERT_TRUE(asking());
    EXPECT_FALSE(object("HoldStep").activeInHierarchy());
    const int product = grownUpAnswer(question());
    ASSERT_GT(product, 0) << "no multiplication in words: " << question();
    EXPECT_EQ(product, gate->question()->answer());
    EXPECT_EQ(question().find_first_of("0123456789"), std::string::npos) << "no digits to copy: " << question();
    EXPECT_TRUE(opened.empty()) << "the hold alone opens nothing";
}

TEST_F(ParentGateTest, AWrongAnswerOpensNothingAndBringsAFreshQuestion) {
    hold(3.1f);
    std::set<std::string> seen;
    for (int round = 0; round < 6; ++round) {
        const std::string before = question();
        seen.insert(before);
        answer(grownUpAnswer(before) + 1);
        EXPECT_TRUE(opened.empty()) << before;
        EXPECT_TRUE(gate->isOpen()) << before;
        ASSERT_TRUE(asking()) << before;
        EXPECT_NE(question(), before) << "no second try at the same question";
        EXPECT_EQ(object("AnswerText").getComponent<Label>()->text, "");
        EXPECT_TRUE(object("WrongHint").activeInHierarchy());
    }
    EXPECT_GT(seen.size(), 2u);
}

TEST_F(ParentGateTest, TheRightAnswerOpensTheAddressOnceAndClosesTheGate) {
    hold(3.1f);
    const int right = grownUpAnswer(question());
    tap("Key1");
    tap("KeyErase"); // a slip put right
    EXPECT_EQ(object("AnswerText").getComponent<Label>()->text, "");
    answer(right);
    EXPECT_EQ(opened, std::vector<std::string>{kUrl});
    EXPECT_FALSE(gate->isOpen());

    // The next door starts again at the hold.
    gate->OpenLink(kUrl);
    frames(1);
    EXPECT_FALSE(asking());
    EXPECT_FLOAT_EQ(fill(), 0);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(ParentGateTest, ClosingItOrTheBackKeyOpensNothing) {
    const struct {
        const char* what;
        bool backKey;
    } cases[] = {{"Kapat", false}, {"the back key", true}};
    for (const auto& c : cases) {
        gate->OpenLink(kUrl);
        frames(1);
        hold(3.1f);
        ASSERT_TRUE(asking()) << c.what;
        const int right = grownUpAnswer(question());
        if (c.backKey) {
            engine.input().pushKeyDown(Key::Escape);
            frames(1);
            engine.input().pushKeyUp(Key::Escape);
            frames(1);
        } else {
            tap("ParentGateClose");
        }
        EXPECT_FALSE(gate->isOpen()) << c.what;
        gate->Key(right / 10);
        gate->Key(right % 10);
        gate->Check();
        EXPECT_TRUE(opened.empty()) << c.what << ": a closed gate opens nothing";
    }
}

TEST(ParentGateRouteTest, NoOtherCodeOpensAnOutsideAddress) {
    namespace fs = std::filesystem;
    std::vector<std::string> callers;
    for (const char* folder : {"src", "app"})
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(NUMZO_SOURCE_DIR) / folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path());
            const std::string code{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            if (code.find("WebLink::open(") != std::string::npos)
                callers.push_back(fs::relative(entry.path(), NUMZO_SOURCE_DIR).string());
        }
    std::sort(callers.begin(), callers.end());
    // Its own definition, and the gate.
    EXPECT_EQ(callers, (std::vector<std::string>{"src/engine/platform/WebLink.cpp", "src/kit/ParentGate.cpp"}));
}

} // namespace
