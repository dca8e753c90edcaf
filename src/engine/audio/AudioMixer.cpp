/*
 * Keeps the volumes of the two mixer groups in decibels, converts them to amplitude factors and
 * calls the change callback after each one set.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace eng {

float MixerGroup::linearVolume() const { return AudioMixer::dbToLinear(db_); }

AudioMixer::AudioMixer() {
    // music() and effect() index groups_, so this order must stay.
    groups_.push_back(std::make_unique<MixerGroup>(kMusic));
    groups_.push_back(std::make_unique<MixerGroup>(kEffect));
}

MixerGroup* AudioMixer::group(const std::string& name) const {
    for (auto& g : groups_)
        if (g->name() == name) return g.get();
    return nullptr;
}

bool AudioMixer::setFloat(const std::string& name, float dB) {
    MixerGroup* g = group(name);
    if (!g) {
        Log::error("Audio mixer has no parameter " + name);
        return false;
    }
    // clamp would let NaN through, so it becomes 0 dB; 30 is stored as 20.
    g->db_ = std::isnan(dB) ? 0.0f : std::clamp(dB, kMinDb, kMaxDb);
    if (onChange_) onChange_();
    return true;
}

bool AudioMixer::getFloat(const std::string& name, float& dB) const {
    const MixerGroup* g = group(name);
    if (!g) return false;
    dB = g->db_;
    return true;
}

float AudioMixer::dbToLinear(float dB) {
    // The formula alone would give 0.0001 at -80 dB, not silence.
    if (dB <= kMinDb) return 0;
    return std::pow(10.0f, dB / 20.0f);
}

} // namespace eng
