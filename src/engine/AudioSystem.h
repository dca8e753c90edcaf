// Audio device, mixer groups and playback (placeholder until the audio layer lands).
#pragma once

namespace eng {
class AudioSystem {
public:
    explicit AudioSystem(bool openDevice) { (void)openDevice; }
    void update() {}
};
} // namespace eng
