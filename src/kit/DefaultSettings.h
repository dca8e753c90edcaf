// Settings every scene shares: the click sound and mixer groups (copied from the scene on
// creation), the ads placements and identifiers, the rating panel's threshold and store page.
#pragma once
#include <string>

#include "engine/Component.h"

namespace eng {
class AudioClip;
class AudioMixer;
class Engine;
class MixerGroup;
} // namespace eng

class DefaultSettings : public eng::Component {
public:
    eng::AudioClip* _ButtonClickSoundEffect = nullptr;
    eng::AudioMixer* _AudioMixer = nullptr;
    eng::MixerGroup* _Music = nullptr;
    eng::MixerGroup* _Effect = nullptr;

    inline static eng::AudioClip* ButtonClickSoundEffect = nullptr;
    inline static eng::AudioMixer* AudioMixer = nullptr;
    inline static eng::MixerGroup* Music = nullptr;
    inline static eng::MixerGroup* Effect = nullptr;

    /// The rating panel shows once more than this many level results are stored.
    inline static int RankViewMinumumValue = 10;
    /// The store page of the game (setting "store-url" overrides it).
    inline static std::string GooglePlayGameUrl = "https://store.example.com/apps/numzo";
    /// The ad game identifier, seven digits (setting "ad-game-id" overrides it).
    inline static std::string GameId = "4100027";

    struct BannerAdsSettings {
        inline static const std::string PlacementId = "bannerads";
    };
    struct InterstitialAdsSettings {
        inline static const std::string PlacementId = "gameover";
    };
    struct RewardedAdsSettings {
        inline static const std::string PlacementId = "rewardedvideo";
    };

    /// Takes the store page address and ad game identifier from the engine's settings when given.
    static void ApplySettings(const eng::Engine& engine);

    void awake() override;
};
