// The options panel on the main menu: first-start volumes, stored and restored sliders and
// toggle, opening and closing; the language switched, stored and spoken at once; the set-up
// without shared settings.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/i18n/Translator.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "options/OptionsController.h"
#include "support/MenuFixture.h"

namespace {

constexpr float kFirstMusic = OptionsController::kFirstMusicDb;
constexpr float kFirstEffect = OptionsController::kFirstEffectDb;

class OptionsTest : public MenuFixture {
protected:
    void openMenu() {
        load("MainMenu");
        frames(1);
    }
    /// Starts the app again on the same data folder and opens the menu.
    void restart() {
        startEngine();
        openMenu();
    }
    eng::Slider& slider(const std::string& name) const {
        return *engine->scenes().activeScene()->find(name, true)->getComponent<eng::Slider>();
    }
    eng::Toggle& toggle() const {
        return *engine->scenes().activeScene()->find("IsSwipeControl", true)->getComponent<eng::Toggle>();
    }
    float mixer(const char* group) const {
        float db = 99;
        engine->audio().mixer().getFloat(group, db);
        return db;
    }
    bool panelShown() const { return engine->scenes().activeScene()->find("OptionMenuPanel", true)->activeSelf(); }
    // The language is the process's: the next test starts in Turkish again.
    void TearDown() override {
        eng::Translator::useSource();
        MenuFixture::TearDown();
    }
};

TEST_F(OptionsTest, FirstStartPutsTheFirstVolumesOnTheSlidersAndTheMixer) {
    openMenu();
    EXPECT_FLOAT_EQ(slider("SliderChangeMusicLevel").value(), kFirstMusic);
    EXPECT_FLOAT_EQ(slider("SliderChangeSoundLevel").value(), kFirstEffect);
    EXPECT_FLOAT_EQ(mixer("Music"), kFirstMusic);
    EXPECT_FLOAT_EQ(mixer("Effect"), kFirstEffect);
    EXPECT_FALSE(toggle().isOn());
    EXPECT_FALSE(panelShown());
}

TEST_F(OptionsTest, SettingsButtonOpensThePanelAndTamamClosesIt) {
    openMenu();
    tap("SettingsButton");
    EXPECT_TRUE(panelShown());
    tap("CloseOptionsButton");
    EXPECT_FALSE(panelShown());
}

TEST_F(OptionsTest, AMovedSliderChangesTheMixerAtOnceAndIsRestoredNextStart) {
    openMenu();
    tap("SettingsButton");
    eng::Slider& music = slider("SliderChangeMusicLevel");
    tap("SliderChangeMusicLevel"); // the middle of the track
    // The tap may land a little off -40, so the value read back is what the mixer and the restart
    // are compared with.
    const float chosen = music.value();
    EXPECT_NEAR(chosen, -40, 6);
    EXPECT_FLOAT_EQ(mixer("Music"), chosen);
    slider("SliderChangeSoundLevel").setValue(-12);
    EXPECT_FLOAT_EQ(mixer("Effect"), -12);

    restart();
    EXPECT_FLOAT_EQ(slider("SliderChangeMusicLevel").value(), chosen);
    EXPECT_FLOAT_EQ(slider("SliderChangeSoundLevel").value(), -12);
    EXPECT_FLOAT_EQ(mixer("Music"), chosen);
    EXPECT_FLOAT_EQ(mixer("Effect"), -12);
}

TEST_F(OptionsTest, OnlyTheMusicMovedOnTheFirstStartIsStillRestored) {
    openMenu();
    slider("SliderChangeMusicLevel").setValue(-5);
    restart();
    EXPECT_FLOAT_EQ(slider("SliderChangeMusicLevel").value(), -5);
    EXPECT_FLOAT_EQ(slider("SliderChangeSoundLevel").value(), kFirstEffect);
}

// With effects already stored this is no first start, so the music does not get -45 but stays at
// 0, which is full volume.
TEST_F(OptionsTest, StoredEffectsWithoutMusicLeaveTheMusicAtFullVolume) {
    engine->prefs().setFloat("Effect", -20);
    engine->prefs().save();
    openMenu();
    EXPECT_FLOAT_EQ(slider("SliderChangeMusicLevel").value(), 0);
    EXPECT_FLOAT_EQ(slider("SliderChangeSoundLevel").value(), -20);
    EXPECT_FLOAT_EQ(mixer("Music"), 0);
}

TEST_F(OptionsTest, SwipeToggleSurvivesARestartAndLeavesTheVolumesAlone) {
    openMenu();
    tap("SettingsButton");
    tap("IsSwipeControl");
    EXPECT_TRUE(toggle().isOn());
    EXPECT_EQ(engine->prefs().getInt("IsSwipeControl"), 1);

    restart();
    EXPECT_TRUE(toggle().isOn());
    EXPECT_FLOAT_EQ(mixer("Music"), kFirstMusic);
    EXPECT_FLOAT_EQ(mixer("Effect"), kFirstEffect);

    tap("SettingsButton");
    tap("IsSwipeControl");
    restart();
    EXPECT_FALSE(toggle().isOn());
}

TEST_F(OptionsTest, TheLanguageButtonSpeaksTheNextLanguageAtOnceAndAfterARestart) {
    openMenu();
    tap("SettingsButton");
    EXPECT_EQ(text("LanguageButtonText"), "Türkçe");
    tap("LanguageButton");
    frames(1);
    EXPECT_EQ(engine->prefs().getString("Language"), "en");
    EXPECT_EQ(text("PlayText"), "Play") << "the screen is built again in the new language";
    tap("SettingsButton");
    EXPECT_EQ(text("LanguageButtonText"), "English");
    EXPECT_EQ(text("OptionsTitle"), "Settings");

    restart();
    EXPECT_EQ(text("PlayText"), "Play");
    tap("SettingsButton");
    tap("LanguageButton");
    frames(1);
    EXPECT_EQ(engine->prefs().getString("Language"), "tr") << "after the last language comes the first";
    EXPECT_EQ(text("PlayText"), "Oyna");
}

TEST_F(OptionsTest, WithoutSharedSettingsTheSetUpLeavesEverythingAsBuilt) {
    engine->scenes().registerScene("Bare", 20, [](eng::Scene& scene) {
        eng::GameObject& canvas = eng::UiFactory::canvas(scene, "Canvas");
        eng::GameObject& panel = eng::UiFactory::fill(canvas, "OptionMenuPanel");
        auto& music = eng::UiFactory::rect(panel, "Music", {.size = {600, 100}}).addComponent<eng::Slider>();
        music.minValue = -80;
        music.maxValue = 0;
        // Sets the value without telling listeners, so building the scene changes no volume by
        // itself.
        music.setValueWithoutNotify(-10);
        auto& ctrl = scene.createObject("Options").addComponent<OptionsController>();
        ctrl.SliderChangeMusicLevel = &music;
        ctrl.OptionMenuPanel = &panel;
    });
    load("Bare");
    frames(1);
    // On the main menu the set-up hides this panel; here it stays open, the slider keeps -10 and
    // no first-start volume is written.
    EXPECT_TRUE(find("OptionMenuPanel")->activeSelf());
    EXPECT_FLOAT_EQ(find("Music")->getComponent<eng::Slider>()->value(), -10);
    EXPECT_FALSE(engine->prefs().hasKey("Effect"));
}

} // namespace
