// Layout of the options panel: music and effect volumes, the swipe toggle and a close button.
#pragma once

namespace eng {
class GameObject;
}
class OptionsController;

class OptionsPanelLayout {
public:
    /// "OptionMenuPanel" over `canvas` with the music and effect sliders (dB, −80..0), the
    /// swipe toggle and a close button, wired to an OptionsController on an object of its own.
    static OptionsController& build(eng::GameObject& canvas);
};
