// The options panel: music and effect volumes (dB, on the mixer), the swipe toggle and the
// language, kept in the preference store under the mixer group names, "IsSwipeControl" and
// "Language".
#pragma once
#include "engine/Component.h"

namespace eng {
class Button;
class GameObject;
class Slider;
class Toggle;
} // namespace eng

class OptionsController : public eng::Component {
public:
    /// Effects volume, decibels; its range is set in the scene.
    eng::Slider* SliderChangeSoundLevel = nullptr;
    /// Music volume, decibels.
    eng::Slider* SliderChangeMusicLevel = nullptr;
    eng::Toggle* IsSwipeControl = nullptr;
    eng::GameObject* OptionMenuPanel = nullptr;
    /// Opens the parents' view through the parent gate; the screen that has both wires it.
    eng::Button* ParentsButton = nullptr;

    static constexpr const char* kSwipeKey = "IsSwipeControl";
    /// What the volumes start at before the player ever stored one, decibels. The voices are
    /// made to peak near -3 dBFS and a child must hear them before a grown-up finds the
    /// sliders, so effects start just under full and the music well under the voices.
    static constexpr float kFirstMusicDb = -15;
    static constexpr float kFirstEffectDb = -3;

    /// Restores the stored settings onto the controls and the mixer, then closes the panel.
    /// Does nothing until a DefaultSettings has set the shared mixer groups.
    void start() override;

    void OpenOptionMenu();
    void CloseOptionMenu();
    /// Applies the effects slider to the mixer and stores it.
    void ChangeSoundLevel();
    /// Applies the music slider to the mixer and stores it.
    void ChangeMusicLevel();
    /// Stores the toggle as 1 (on) or 0 (off).
    void ChangeSwipeControl();
    /// Speaks the next language on offer, stores it and builds the screen again in it.
    void NextLanguage();
};
