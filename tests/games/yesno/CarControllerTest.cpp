// The car: its lanes, its two speeds, the fast button held and let go, the keys and the swipe,
// and where it starts.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "games/yesno/CarController.h"
#include "games/yesno/FasterButtonController.h"
#include "games/yesno/RoadScenery.h"
#include "games/yesno/YesNoFixture.h"

namespace {
// Length of one stepped frame in seconds. Expected distances are speed times frames times this
// value.
constexpr float kFrame = 1.0f / 60;

class CarControllerTest : public YesNoFixture {
protected:
    void SetUp() override {
        YesNoFixture::SetUp();
        enter();
        // On a stretch of road with nothing on it.
        park(-200);
    }

    // Lanes are numbered from 1 while kLaneY starts at 0. The target has to move along with the
    // car, or the car would steer back to where it was heading before. selectedWay must be set
    // before the call, as the height comes from it.
    void park(float x) {
        car->gameObject().setPosition({x, RoadScenery::kLaneY[car->selectedWay - 1]});
        car->target = car->gameObject().position();
    }

    eng::Vec2 at() const { return car->gameObject().position(); }

    /// Units moved along x over `n` frames.
    float driven(int n) {
        // Only the x part is measured, so during a lane change this is less than the way covered;
        // those tests take the length of the whole move instead.
        const float x0 = at().x;
        frames(n);
        return at().x - x0;
    }

    eng::Vec2 canvasCentre(const std::string& name) {
        // The layout groups place the buttons, so they have to run before the rectangle is read,
        // or the centre could be out of date.
        eng::LayoutGroup::layoutAll(*engine);
        return eng::objectCanvasRect(*find(name)).center();
    }
};

TEST_F(CarControllerTest, LaneButtonsMoveOneLaneAtATimeAndStopAtTheEdges) {
    struct Case {
        const char* presses;
        int lane;
    };
    // Each case starts in lane 2, with lane 1 on top. "uddd" goes 1, 2, 3 and stays at 3; "dduu"
    // goes 3, stays, then 2 and 1. The empty string shows that no press means no change.
    const Case cases[] = {{"u", 1}, {"uu", 1}, {"d", 3}, {"dd", 3}, {"ud", 2}, {"uddd", 3}, {"dduu", 1}, {"", 2}};
    for (const Case& c : cases) {
        // Set before park(), which takes the car's height from it.
        car->selectedWay = 2;
        park(-200);
        for (const char* p = c.presses; *p; ++p) {
            if (*p == 'u') car->UpButton();
            else car->DownButton();
            frames(40); // each change is done before the next press
        }
        EXPECT_EQ(car->selectedWay, c.lane) << c.presses;
        EXPECT_EQ(laneOfCar(), c.lane) << c.presses;
    }
}

TEST_F(CarControllerTest, ALaneChangeSteersTwoUnitsAheadAtTwiceTheCruisingSpeed) {
    car->gameObject().setPosition({-190, RoadScenery::kLaneY[1]});
    car->target = car->gameObject().position();
    // Sets the target at once, without a frame, so it can be checked before the car has moved:
    // from x -190 it lies at -188.
    car->UpButton();
    // Lane 1's marker stands half a unit below the lane's middle.
    EXPECT_NEAR(car->target.x, -188, 1e-4f);
    EXPECT_NEAR(car->target.y, car->way1->position().y + 0.5f, 1e-4f);
    EXPECT_NEAR(car->target.y, RoadScenery::kLaneY[0], 1e-4f);
    const eng::Vec2 from = at();
    frames(6);
    // Six frames at 10 units a second make 1 unit. The target is more than 2 units away, so the
    // car is still on the straight line and the length of the move equals the way driven.
    EXPECT_NEAR((at() - from).length(), 10 * 6 * kFrame, 1e-3f) << "straight at the target, 10 units a second";
    frames(30);
    EXPECT_NEAR(at().y, RoadScenery::kLaneY[0], 1e-4f);
    EXPECT_NEAR(driven(30), 5 * 30 * kFrame, 1e-3f) << "cruising again once there";
}

TEST_F(CarControllerTest, SpeedsFollowTheFastFactor) {
    struct Case {
        int fastSpeed;
        bool held;
        float cruise;
    };
    // The cruising speed is 5 times the factor while the button is held, and plain 5 otherwise.
    // The last case follows a held one with the same FastSpeed, so it also shows that letting go
    // takes the factor away again.
    const Case cases[] = {{2, false, 5}, {2, true, 10}, {3, true, 15}, {3, false, 5}};
    for (const Case& c : cases) {
        car->FastSpeed = c.fastSpeed;
        if (c.held) car->FastButton();
        else car->CancelFastButton();
        // Goes back to the start of the empty stretch for each case, as a second at the highest
        // speed covers 15 units. Sixty frames are one second, so the distance driven equals the
        // speed.
        park(-200);
        EXPECT_NEAR(driven(60), c.cruise, 1e-3f) << "FastSpeed " << c.fastSpeed << (c.held ? " held" : " not held");
        // A lane change keeps twice the cruising speed.
        car->DownButton();
        const eng::Vec2 from = at();
        frames(3);
        // At the highest speed this is 30 * 3 / 60 = 1.5 units, less than the two units a lane
        // change aims ahead, so the car has not reached its target and the line is straight.
        EXPECT_NEAR((at() - from).length(), 2 * c.cruise * 3 * kFrame, 1e-3f);
        car->UpButton();
        // Time to get back to the middle lane before the next case parks the car there.
        frames(40);
    }
}

TEST_F(CarControllerTest, TheFastButtonSpeedsUpWhileHeldAndLetsGoOnReleaseOrWhenSlidOff) {
    car->FastSpeed = 3;
    const eng::Vec2 button = canvasCentre("FastButton");
    // The first round lets go on the button, the second slides off it first. The second also shows
    // that the button can be pressed again after a release.
    for (bool slideOff : {false, true}) {
        engine->input().pushPointerDown(button);
        frames(2);
        EXPECT_EQ(car->AddSpeed, 3);
        EXPECT_TRUE(find("FastButton")->getComponent<FasterButtonController>()->held());
        if (slideOff) {
            // Far enough above the button to leave it, with the pointer still down. The release
            // further down happens at this same place, so it never touches the button.
            engine->input().pushPointerMove({button.x, button.y - 400});
            frames(1);
            EXPECT_EQ(car->AddSpeed, 1) << "slid off, still pressed";
        }
        engine->input().pushPointerUp(slideOff ? eng::Vec2{button.x, button.y - 400} : button);
        frames(1);
        EXPECT_EQ(car->AddSpeed, 1);
    }
}

TEST_F(CarControllerTest, ArrowKeysChangeLaneAndTheSpaceBarHeldSpeedsUp) {
    engine->input().pushKeyDown(eng::Key::Up);
    // Down and up arrive before the same frame, so a tap shorter than a frame must still count as
    // one press.
    engine->input().pushKeyUp(eng::Key::Up);
    frames(1);
    EXPECT_EQ(car->selectedWay, 1);
    engine->input().pushKeyDown(eng::Key::Down);
    engine->input().pushKeyUp(eng::Key::Down);
    frames(1);
    EXPECT_EQ(car->selectedWay, 2);
    engine->input().pushKeyDown(eng::Key::Space);
    frames(5);
    EXPECT_EQ(car->AddSpeed, car->FastSpeed);
    engine->input().pushKeyUp(eng::Key::Space);
    frames(1);
    EXPECT_EQ(car->AddSpeed, 1);
}

TEST_F(CarControllerTest, ASwipeOnTheRoadChangesLaneOnlyWithTheSwipeSettingOn) {
    // Moves the pointer in four steps with a frame after each, so the drag is seen as movement and
    // not as one jump. A dy of -300 gives 75 upwards per step, as screen y grows downwards, with
    // 10 to the side each time, so the drag is mostly vertical.
    auto swipe = [this](float dy) {
        const eng::Vec2 from{540, 1250};
        engine->input().pushPointerDown(from);
        frames(1);
        for (int i = 1; i <= 4; ++i) {
            engine->input().pushPointerMove({from.x + 10 * i, from.y + dy * i / 4});
            frames(1);
        }
        engine->input().pushPointerUp({from.x + 40, from.y + dy});
        frames(1);
    };
    swipe(-300);
    EXPECT_EQ(car->selectedWay, 2) << "setting off";
    // Set while the scene is running: the very next swipe must obey it without a reload.
    engine->prefs().setInt("IsSwipeControl", 1);
    swipe(-300);
    EXPECT_EQ(car->selectedWay, 1) << "up";
    swipe(300);
    swipe(300);
    EXPECT_EQ(car->selectedWay, 3) << "down twice";
    swipe(40);
    EXPECT_EQ(car->selectedWay, 3) << "too short to be a swipe";
}

// Does not build on CarControllerTest, whose SetUp() parks the car elsewhere; here the car has to
// be seen where the level puts it.
class CarStartTest : public YesNoFixture {};

TEST_F(CarStartTest, ACarStartingLeftOfTheOriginCruisesRightOnLaneTwo) {
    enter();
    const eng::Vec2 start = car->gameObject().position();
    // A start left of the origin is the point of the test, so it stops here if the level ever
    // begins elsewhere.
    ASSERT_LT(start.x, 0);
    EXPECT_EQ(car->selectedWay, 2);
    EXPECT_NEAR(start.y, RoadScenery::kLaneY[1], 1e-4f);
    frames(30);
    const eng::Vec2 now = car->gameObject().position();
    EXPECT_NEAR(now.y, start.y, 1e-4f) << "no pull towards the origin";
    // Half a second at 5 units a second is 2.5 units. The tolerance of 0.1 is a little more than
    // one frame's travel, 5 / 60 or about 0.083.
    EXPECT_NEAR(now.x - start.x, 5 * 30 / 60.0f, 0.1f);
}
} // namespace
