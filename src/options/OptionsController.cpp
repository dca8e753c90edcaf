#include "options/OptionsController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/audio/AudioMixer.h"
#include "engine/i18n/Translator.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "flow/SceneOperation.h"
#include "kit/DefaultSettings.h"
#include "kit/GameLanguage.h"

namespace {
/// Sets the mixer parameter named like `group` and stores the value under the same name.
void applyAndStore(eng::Engine& engine, eng::MixerGroup* group, const eng::Slider* slider) {
    if (!group || !slider) return;
    if (DefaultSettings::AudioMixer) DefaultSettings::AudioMixer->setFloat(group->name(), slider->value());
    engine.prefs().setFloat(group->name(), slider->value());
    engine.prefs().save();
}
} // namespace

void OptionsController::start() {
    eng::LinkCheck(*this)
        .need("SliderChangeMusicLevel", SliderChangeMusicLevel)
        .need("SliderChangeSoundLevel", SliderChangeSoundLevel)
        .need("IsSwipeControl", IsSwipeControl)
        .need("OptionMenuPanel", OptionMenuPanel)
        .need("the Music mixer group", DefaultSettings::Music)
        .need("the Effect mixer group", DefaultSettings::Effect);
    if (!DefaultSettings::Music || !DefaultSettings::Effect) return;
    eng::Preferences& prefs = engine().prefs();
    const std::string& music = DefaultSettings::Music->name();
    const std::string& effect = DefaultSettings::Effect->name();

    // Only the effects value tells a first start; a stored effects value with no music value
    // leaves the music at 0 dB.
    const bool firstStart = !prefs.hasKey(effect);
    // Restoring is not the player moving the controls.
    if (SliderChangeMusicLevel) SliderChangeMusicLevel->setValueWithoutNotify(prefs.getFloat(music, 0));
    if (SliderChangeSoundLevel) SliderChangeSoundLevel->setValueWithoutNotify(prefs.getFloat(effect, 0));
    if (IsSwipeControl) IsSwipeControl->setIsOnWithoutNotify(prefs.getInt(kSwipeKey, 0) != 0);
    if (firstStart) {
        if (SliderChangeMusicLevel) SliderChangeMusicLevel->setValueWithoutNotify(kFirstMusicDb);
        if (SliderChangeSoundLevel) SliderChangeSoundLevel->setValueWithoutNotify(kFirstEffectDb);
        // Stored now, so a later start that finds only the music moved still restores it
        // instead of taking the first-start values again. This also sets the mixer.
        ChangeSoundLevel();
        ChangeMusicLevel();
    } else if (DefaultSettings::AudioMixer) {
        if (SliderChangeSoundLevel) DefaultSettings::AudioMixer->setFloat(effect, SliderChangeSoundLevel->value());
        if (SliderChangeMusicLevel) DefaultSettings::AudioMixer->setFloat(music, SliderChangeMusicLevel->value());
    }
    CloseOptionMenu();
}

void OptionsController::OpenOptionMenu() {
    if (OptionMenuPanel) OptionMenuPanel->setActive(true);
}

void OptionsController::CloseOptionMenu() {
    if (OptionMenuPanel) OptionMenuPanel->setActive(false);
}

void OptionsController::ChangeSoundLevel() { applyAndStore(engine(), DefaultSettings::Effect, SliderChangeSoundLevel); }

void OptionsController::ChangeMusicLevel() { applyAndStore(engine(), DefaultSettings::Music, SliderChangeMusicLevel); }

void OptionsController::ChangeSwipeControl() {
    if (!IsSwipeControl) return;
    engine().prefs().setInt(kSwipeKey, IsSwipeControl->isOn() ? 1 : 0);
    engine().prefs().save();
}

void OptionsController::NextLanguage() {
    const std::vector<std::string> languages = GameLanguage::offered();
    if (languages.size() < 2) return;
    const auto now = std::find(languages.begin(), languages.end(), eng::Translator::language());
    const std::string& next = now == languages.end() || now + 1 == languages.end() ? languages.front() : *(now + 1);
    // Every text of the screen was written when it was built: building it again shows them all
    // in the new language at once.
    if (GameLanguage::choose(engine().prefs(), next)) SceneOperation::RealoadScene(engine());
}
