// Layout of the main menu's two panels: the options panel and the rate-the-app panel.
#pragma once

namespace eng {
class GameObject;
}
class OptionsController;
class RankMenuController;

class MenuPanelsLayout {
public:
    /// "OptionMenuPanel" with the music and effect sliders (dB, −80..0), the swipe toggle and
    /// a close button, wired to an OptionsController on an object of its own.
    static OptionsController& options(eng::GameObject& canvas);
    /// "RankPanel" with star buttons named "1" to "5" (and a close button), wired to a
    /// RankMenuController.
    static RankMenuController& rating(eng::GameObject& canvas);
};
