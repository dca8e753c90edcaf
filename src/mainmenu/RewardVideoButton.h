// The "+50" button's behaviour: green while a tap can bring a reward video, grey when none can
// (none ready, or this visit's reward already earned); a tap then shakes it and says so.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace eng {
class AudioClip;
class GameObject;
class Image;
} // namespace eng
class Rewarded_Ads;

class RewardVideoButton : public eng::Component {
public:
    Rewarded_Ads* RewardedAds = nullptr;
    /// The button's body, coloured by availability.
    eng::Image* Face = nullptr;
    /// Hidden under the button: "no video now".
    eng::GameObject* Hint = nullptr;
    eng::AudioClip* DenySound = nullptr;
    eng::Color ReadyColor{76, 196, 106};
    eng::Color UnavailableColor{178, 190, 204};
    /// How long the hint stays, seconds.
    float HintSeconds = 2.0f;

    /// A tap: asks for the video when one can come, else says it cannot now.
    void Tap();

    void start() override;
    void update() override;

private:
    eng::Routine HideHint(unsigned ticket);
    unsigned ticket_ = 0;
};
