// The "+50" button's behaviour: green while a tap can bring a reward video, grey when none can
// (none ready, or this visit's reward already earned); a tap then shakes it and says so. A video
// closed before its end says that it earned no gold.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/i18n/Translator.h"

#include <string>

namespace eng {
class AudioClip;
class GameObject;
class Image;
class Label;
} // namespace eng
class Rewarded_Ads;

class RewardVideoButton : public eng::Component {
public:
    Rewarded_Ads* RewardedAds = nullptr;
    /// The button's body, coloured by availability.
    eng::Image* Face = nullptr;
    /// Hidden under the button: why no video or no gold came, in HintText.
    eng::GameObject* Hint = nullptr;
    eng::Label* HintText = nullptr;
    eng::AudioClip* DenySound = nullptr;
    eng::Color ReadyColor{76, 196, 106};
    eng::Color UnavailableColor{178, 190, 204};
    /// How long the hint stays, seconds.
    float HintSeconds = 2.0f;
    static constexpr const char* kNoVideo = eng::trLater("Şu an video yok");
    static constexpr const char* kEndedEarly = eng::trLater("Video bitmedi, altın yok");

    /// A tap: asks for the video when one can come, else says it cannot now.
    void Tap();

    void awake() override;
    void start() override;
    void update() override;

private:
    void ShowHint(const std::string& text, float seconds);
    eng::Routine HideHint(unsigned ticket, float seconds);
    unsigned ticket_ = 0;
};
