// A sound found by resource path ("Sounds/click"): its name, its length and, once played on
// a device, its decoded samples or its open stream.
#pragma once
#include <memory>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

namespace eng {

class AudioClip {
public:
    /// Looks for "<resourcePath>.ogg", then "<resourcePath>.wav", in the assets folder. A missing
    /// or unreadable file logs one line and gives a null clip, which plays nothing.
    static std::unique_ptr<AudioClip> load(const std::string& resourcePath);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// The resource path it was loaded by.
    const std::string& name() const { return name_; }
    /// Length in seconds; 0 for a null clip.
    float duration() const { return duration_; }
    /// False for a null clip.
    bool valid() const { return !file_.empty(); }
    /// The file it plays, empty for a null clip.
    const std::string& file() const { return file_; }

private:
    friend class AudioSystem;
    AudioClip(std::string name, std::string file, float duration);

    std::string name_;
    std::string file_;
    float duration_ = 0;
    // Device data, made on first use by the audio system and freed before it closes.
    Mix_Chunk* chunk_ = nullptr;
    _Mix_Music* music_ = nullptr;
    bool decodeFailed_ = false;
};

} // namespace eng
