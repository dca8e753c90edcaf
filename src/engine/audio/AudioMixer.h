// The audio mixer: a music group and an effects group, each with a volume parameter in decibels
// named like the group.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/// A mixer group that sources send their sound to; its volume scales all of them.
class MixerGroup {
public:
    explicit MixerGroup(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    /// Decibels, −80 (silent) to +20; 0 is full volume.
    float volumeDb() const { return db_; }
    /// Amplitude factor for `volumeDb()`: 10^(dB/20), exactly 0 at −80 dB.
    float linearVolume() const;

private:
    friend class AudioMixer;
    std::string name_;
    float db_ = 0;
};

class AudioMixer {
public:
    static constexpr float kMinDb = -80;
    static constexpr float kMaxDb = 20;
    /// The two groups' names, which are also their volume parameters' names.
    static constexpr const char* kMusic = "Music";
    static constexpr const char* kEffect = "Effect";

    AudioMixer();

    MixerGroup& music() { return *groups_[0]; }
    MixerGroup& effect() { return *groups_[1]; }
    /// The group with this name, or nullptr.
    MixerGroup* group(const std::string& name) const;
    const std::vector<std::unique_ptr<MixerGroup>>& groups() const { return groups_; }

    /// Sets the volume parameter `name` in decibels (kept within −80..+20); it applies at once
    /// to what is playing. An unknown name logs one line and returns false.
    bool setFloat(const std::string& name, float dB);
    /// Reads the volume parameter `name` in decibels; false (and `dB` untouched) when unknown.
    bool getFloat(const std::string& name, float& dB) const;

    /// 10^(dB/20), with −80 dB and below exactly silent.
    static float dbToLinear(float dB);
    /// Called after every volume change (the audio system re-applies volumes).
    void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

private:
    std::vector<std::unique_ptr<MixerGroup>> groups_;
    std::function<void()> onChange_;
};

} // namespace eng
