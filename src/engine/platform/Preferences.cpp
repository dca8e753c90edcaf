// Reading and writing the preferences file, refusing anything that is not a plain file.
#include "engine/platform/Preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/platform/Paths.h"

namespace fs = std::filesystem;

namespace eng {
namespace {

// The shortest decimal that reads back as the same float, so the file shows -45.3, not
// -45.29999923706055.
double shortestDouble(float f) {
    char buf[32];
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(f));
        if (std::strtof(buf, nullptr) == f) break;
    }
    return std::strtod(buf, nullptr);
}

int toInt(double d) {
    if (d != d) return 0;
    if (d >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (d <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(d);
}

} // namespace

void Preferences::ensureLoaded() const {
    if (loaded_) return;
    loaded_ = true;
    file_ = Paths::data("prefs.json");
    std::string text;
    switch (readFile(file_, text)) {
    case Read::Missing: return;
    case Read::NotAFile:
        // Something else stands there (a folder, a pipe): it is not ours to read or replace.
        kept_ = true;
        Log::error("Preferences file " + file_ + " is not a file; the preferences are not read or saved this run");
        return;
    case Read::Unreadable:
        // Not corrupt, only closed to us: left as it is, and not overwritten either.
        kept_ = true;
        Log::error("Preferences file " + file_ + " cannot be read (" + std::strerror(errno) +
                   "); starting with empty preferences, and the file is neither moved nor overwritten");
        return;
    case Read::TooLarge:
    case Read::Ok: break;
    }
    const bool tooLarge = text.size() > kMaxFileBytes;
    nlohmann::json doc = tooLarge ? nlohmann::json() : nlohmann::json::parse(text, nullptr, false);
    if (tooLarge || doc.is_discarded() || !doc.is_object()) {
        // Keep the broken file for a look later instead of overwriting it on the next save.
        std::error_code ec;
        const std::string aside = file_ + ".corrupt";
        fs::rename(file_, aside, ec);
        Log::error("Preferences file " + file_ + " is corrupt; starting with empty preferences" +
                   (ec ? " (could not move it aside: " + ec.message() + ")" : " (kept as " + aside + ")"));
        return;
    }
    std::string ignored;
    for (auto& [key, value] : doc.items()) {
        if (value.is_number_integer())
            values_[key] = toInt(value.get<double>());
        else if (value.is_number_float())
            values_[key] = value.get<float>();
        else if (value.is_string())
            values_[key] = value.get<std::string>();
        else
            ignored += (ignored.empty() ? "" : ", ") + key;
    }
    if (!ignored.empty())
        Log::error("Preferences file " + file_ + ": ignored the values that are not numbers or texts (" + ignored + ")");
}

Preferences::Read Preferences::readFile(const std::string& path, std::string& text) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? Read::Missing : Read::Unreadable;
    if (!S_ISREG(st.st_mode)) return Read::NotAFile;
    // Never blocks: a pipe put in the file's place between the two looks is refused here.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Read::Unreadable;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Read::NotAFile;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return Read::Unreadable;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() > kMaxFileBytes) break;
    }
    ::close(fd);
    return text.size() > kMaxFileBytes ? Read::TooLarge : Read::Ok;
}

bool Preferences::hasKey(const std::string& key) const {
    ensureLoaded();
    return values_.count(key) > 0;
}

int Preferences::getInt(const std::string& key, int fallback) const {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const int* i = std::get_if<int>(&it->second)) return *i;
    if (const float* f = std::get_if<float>(&it->second)) return toInt(*f);
    return fallback;
}

float Preferences::getFloat(const std::string& key, float fallback) const {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const float* f = std::get_if<float>(&it->second)) return *f;
    if (const int* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    return fallback;
}

std::string Preferences::getString(const std::string& key, const std::string& fallback) const {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const std::string* t = std::get_if<std::string>(&it->second)) return *t;
    return fallback;
}

void Preferences::setString(const std::string& key, const std::string& value) {
    ensureLoaded();
    values_[key] = value;
}

void Preferences::setInt(const std::string& key, int value) {
    ensureLoaded();
    values_[key] = value;
}

void Preferences::setFloat(const std::string& key, float value) {
    ensureLoaded();
    values_[key] = value;
}

void Preferences::deleteKey(const std::string& key) {
    ensureLoaded();
    values_.erase(key);
}

bool Preferences::save() {
    ensureLoaded();
    // Told when it was read: the file there is left as it is.
    if (kept_) return false;
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            doc[key] = *i;
        else if (const float* f = std::get_if<float>(&value))
            doc[key] = shortestDouble(*f);
        else
            doc[key] = std::get<std::string>(value);
    }
    const std::string text = doc.dump(2) + "\n";
    // A new file beside it, renamed over it: a kill at any moment leaves the old file or the new.
    const std::string temp = file_ + ".tmp";
    std::error_code ec;
    fs::remove(temp, ec);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return fail(std::string("cannot write ") + temp + ": " + std::strerror(errno));
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    const bool whole = written == text.size() && ::close(fd) == 0;
    if (whole) fs::rename(temp, file_, ec);
    if (!whole || ec) {
        fs::remove(temp, ec);
        return fail(whole ? ec.message() : "cannot write " + temp);
    }
    failing_ = false;
    return true;
}

bool Preferences::fail(const std::string& why) {
    // A slider saves on every step: one line for a run of failures, not one per step.
    if (!failing_) Log::error("Cannot save preferences to " + file_ + ": " + why);
    failing_ = true;
    return false;
}

} // namespace eng
