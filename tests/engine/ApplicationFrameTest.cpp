// The application's frame as a page drives it: script frames of a fixed length, and a quit
// request taken back so the game goes on.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/app/Application.h"

using namespace eng;

namespace {

AppOptions headless() {
    AppOptions o;
    o.headless = true;
    o.audio = false;
    return o;
}

} // namespace

TEST(ApplicationFrame, FramesLastTheFixedStepWhileOneIsSetAndTheClocksOtherwise) {
    Application app(headless());
    ASSERT_TRUE(app.frame());
    const double start = app.engine().time().time();
    app.setFixedStep(0.25f);
    app.frame();
    app.frame();
    EXPECT_NEAR(app.engine().time().time() - start, 0.5, 1e-6);
    app.setFixedStep(0);
    app.frame();
    EXPECT_NEAR(app.engine().time().time() - start, 0.5 + 1.0 / 60.0, 1e-6) << "the headless clock's 1/60 s again";
}

TEST(ApplicationFrame, AQuitTakenBackLetsTheGameGoOn) {
    Application app(headless());
    app.engine().quit();
    EXPECT_FALSE(app.frame());
    app.engine().cancelQuit();
    EXPECT_TRUE(app.frame());
    EXPECT_FALSE(app.engine().quitRequested());
}
