// What an answer button shows and plays the moment it is judged: green and a cheerful sound
// when right (and a hop where the game wants one), red and a soft buzz when wrong (and a shake,
// held for the answer moment), then its own colours again.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace eng {
class AudioClip;
class Image;
} // namespace eng

class AnswerFeedback : public eng::Component {
public:
    eng::Color RightColor = eng::Color::hex(0x4CC46A);
    eng::Color WrongColor = eng::Color::hex(0xF25F5C);
    /// "Sounds/right" and "Sounds/wrong" unless the scene sets others.
    eng::AudioClip* RightSound = nullptr;
    eng::AudioClip* WrongSound = nullptr;
    /// Colour and motion only: the controller plays the sounds itself (no sound links needed).
    bool Silent = false;
    /// A right answer held for the answer moment makes the button hop (a button that moves
    /// as a whole, picture and number together).
    bool HopWhenRight = false;
    /// How long Show's colour stays, real seconds (it shows on a paused or finished game too).
    float Seconds = 0.45f;

    /// Colours the button and plays the sound at once; its own colours come back after `Seconds`.
    void Show(bool right);
    /// The same, but the colour stays until Rest(), and a wrong answer shakes the button. `tapped`
    /// false only colours it (the right option shown after a wrong answer): no sound, no motion.
    void Hold(bool right, bool tapped = true);
    /// Its own colours again, at once.
    void Rest();
    /// The judgement shown: 1 right, -1 wrong, 0 none or faded.
    int shown() const { return shown_; }

    void awake() override;

private:
    void judge(bool right, bool sound);
    eng::Routine FadeBack(unsigned ticket);
    eng::Image* image_ = nullptr;
    eng::Color restTop_;
    eng::Color restBottom_;
    int shown_ = 0;
    unsigned ticket_ = 0;
};
