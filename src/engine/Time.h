// Frame time: scaled by the time scale (0 pauses motion and scaled waits), unscaled, fixed step.
#pragma once

namespace eng {

class Time {
public:
    /// Scaled duration of the current frame, seconds.
    float deltaTime() const { return delta_ * scale_; }
    float unscaledDeltaTime() const { return delta_; }
    /// Physics step, seconds of scaled time.
    float fixedDeltaTime() const { return fixedDelta_; }
    float timeScale() const { return scale_; }
    /// 1 is normal speed, 0 stands still. Negative values are taken as 0.
    void setTimeScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
    /// Scaled seconds since start.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    long long frameCount() const { return frames_; }

    /// Starts a new frame lasting `unscaledSeconds`.
    void beginFrame(float unscaledSeconds) {
        delta_ = unscaledSeconds;
        time_ += static_cast<double>(unscaledSeconds) * scale_;
        unscaledTime_ += unscaledSeconds;
        ++frames_;
    }

private:
    float delta_ = 0;
    float scale_ = 1;
    float fixedDelta_ = 1.0f / 50.0f;
    double time_ = 0;
    double unscaledTime_ = 0;
    long long frames_ = 0;
};

} // namespace eng
