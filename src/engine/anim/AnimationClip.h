// A code-defined animation: keyframed tweens of an object's (or a descendant's) transform and
// colour, plus named events at set times. A value type, built in a chain of calls.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {

class GameObject;

enum class Ease { Linear, InOut };

template <class T> struct Keyframe {
    /// Seconds from the start of the clip.
    float time;
    T value;
};

class AnimationClip {
public:
    enum class Property { Position, Rotation, Scale, Color, Alpha };

    /// One animated property of the object at `path` ("" is the animated object itself,
    /// "a/b" a descendant). Values are up to four floats: (x, y), (degrees), (r, g, b, a).
    struct Track {
        Property property;
        std::string path;
        Ease ease;
        std::vector<float> times;
        std::vector<std::array<float, 4>> values;
    };
    struct Event {
        float time;
        std::string name;
    };

    AnimationClip() = default;
    /// `duration` in seconds; a clip that does not loop holds its last pose after it.
    AnimationClip(std::string name, float duration, bool loop = false);

    /// Local position (world units, or canvas pixels added to a widget's anchored position).
    AnimationClip& position(const std::string& path, std::vector<Keyframe<Vec2>> keys, Ease ease = Ease::Linear);
    /// Local rotation, degrees counter-clockwise.
    AnimationClip& rotation(const std::string& path, std::vector<Keyframe<float>> keys, Ease ease = Ease::Linear);
    AnimationClip& scale(const std::string& path, std::vector<Keyframe<Vec2>> keys, Ease ease = Ease::Linear);
    /// Colour of the Image, Label or SpriteRenderer at `path`.
    AnimationClip& color(const std::string& path, std::vector<Keyframe<Color>> keys, Ease ease = Ease::Linear);
    /// Opacity 0..1 of the Image, Label or SpriteRenderer at `path`; leaves its r, g, b alone.
    AnimationClip& alpha(const std::string& path, std::vector<Keyframe<float>> keys, Ease ease = Ease::Linear);
    /// Raises `name` when playback passes `time` (clamped into 0..duration).
    AnimationClip& event(float time, std::string name);
    AnimationClip& looping(bool loop = true);

    const std::string& name() const { return name_; }
    float duration() const { return duration_; }
    /// Loops only with a positive duration.
    bool loop() const { return loop_ && duration_ > 0; }
    const std::vector<Track>& tracks() const { return tracks_; }
    /// Sorted by time; events at the same time keep the order they were added in.
    const std::vector<Event>& events() const { return events_; }

    /// The track's value at `time` (seconds): the first key before it, the last after it.
    static std::array<float, 4> sample(const Track& track, float time);
    /// Sets the property of `target` from the track's value at `time`. Colour tracks need an
    /// Image, Label or SpriteRenderer on `target`; false when there is none.
    static bool apply(const Track& track, float time, GameObject& target);

private:
    /// One track of `keys`, each value packed into four floats.
    template <class T>
    AnimationClip& addTrack(Property property, const std::string& path, const std::vector<Keyframe<T>>& keys, Ease ease);

    std::string name_;
    float duration_ = 0;
    bool loop_ = false;
    std::vector<Track> tracks_;
    std::vector<Event> events_;
};

} // namespace eng
