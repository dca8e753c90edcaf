// Integer, float and text preferences by key, kept as JSON in the data folder ("prefs.json").
#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <variant>

namespace eng {

/// Read from the file on first use; changes stay in memory until save(). A missing file reads
/// as empty; a corrupt (or huge) one reads as empty, logs one line and is kept aside as
/// "<file>.corrupt"; one that cannot be read, or something else in its place (a folder, a pipe),
/// reads as empty, logs one line and is neither moved nor overwritten.
class Preferences {
public:
    Preferences() = default;

    bool hasKey(const std::string& key) const;
    /// The value under `key`, or `fallback` when absent or a text. A float value reads truncated.
    int getInt(const std::string& key, int fallback = 0) const;
    /// The value under `key`, or `fallback` when absent or a text; an integer reads as a float.
    float getFloat(const std::string& key, float fallback = 0) const;
    /// The text under `key`, or `fallback` when absent or not a text.
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    void setFloat(const std::string& key, float value);
    void deleteKey(const std::string& key);

    /// Writes every value with an atomic replace of the file (temporary file, then rename).
    /// Returns false when it cannot be written (one log line until a save works again); the
    /// values stay in memory.
    bool save();

    /// The file it reads and writes (known after first use).
    const std::string& file() const { return file_; }

    /// A file larger than this is no preferences file of ours.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

private:
    using Value = std::variant<int, float, std::string>;
    enum class Read { Ok, Missing, NotAFile, Unreadable, TooLarge };
    void ensureLoaded() const;
    static Read readFile(const std::string& path, std::string& text);
    bool fail(const std::string& why);

    mutable bool loaded_ = false;
    mutable std::string file_;
    mutable std::map<std::string, Value> values_;
    /// The file is left alone: not read, and not replaced by a save.
    mutable bool kept_ = false;
    bool failing_ = false;
};

} // namespace eng
