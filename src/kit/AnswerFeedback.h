// What an answer button shows and plays the moment it is judged: green and a cheerful sound
// when right, red and a soft buzz when wrong, then its own colours again.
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
    eng::AudioClip* RightSound = nullptr;
    eng::AudioClip* WrongSound = nullptr;
    /// Colour only: the controller plays the sounds itself (no sound links needed).
    bool Silent = false;
    /// How long the colour stays, real seconds (it shows on a paused or finished game too).
    float Seconds = 0.45f;

    /// Colours the button and plays the sound at once.
    void Show(bool right);
    /// The judgement shown last: 1 right, -1 wrong, 0 none or faded.
    int shown() const { return shown_; }

    void awake() override;

private:
    eng::Routine FadeBack(unsigned ticket);
    eng::Image* image_ = nullptr;
    eng::Color restTop_;
    eng::Color restBottom_;
    int shown_ = 0;
    unsigned ticket_ = 0;
};
