// Reading and writing the side file of unstored results: plain files only, never through a
// link, and written whole beside it before it takes the file's place.
#include "storage/PendingResults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/platform/Paths.h"

using nlohmann::json;

namespace {
// A real side file holds a few results; anything larger is not one of ours.
constexpr off_t kMaxBytes = 1 << 20;

std::int32_t whole(const json& result, const char* key, std::int64_t low, std::int64_t high) {
    const json& value = result.at(key);
    if (!value.is_number_integer()) throw std::runtime_error(std::string(key) + " is not a whole number");
    const std::int64_t n = value.get<std::int64_t>();
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(high))
        throw std::runtime_error(std::string(key) + " is out of range");
    if (n < low || n > high) throw std::runtime_error(std::string(key) + " is out of range");
    return static_cast<std::int32_t>(n);
}

RunResult resultOf(const json& r) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    RunResult result;
    result.level.GameTypeId = static_cast<EnumGameType>(whole(r, "GameTypeId", lo, hi));
    result.level.OperationTypeId = static_cast<EnumOperationType>(whole(r, "OperationTypeId", lo, hi));
    result.level.StarCount = whole(r, "StarCount", 0, 3);
    result.level.Level = whole(r, "Level", result.level.StarCount > 0 ? 1 : 0, hi);
    result.level.BestScore = whole(r, "BestScore", lo, hi);
    result.coin = whole(r, "Coin", lo, hi);
    result.score = whole(r, "Score", lo, hi);
    if (r.contains("SoundVolume") || r.contains("MusicVolume")) {
        result.hasVolumes = true;
        result.soundVolume = r.at("SoundVolume").get<float>();
        result.musicVolume = r.at("MusicVolume").get<float>();
    }
    return result;
}

json jsonOf(const RunResult& r) {
    json out{{"GameTypeId", static_cast<int>(r.level.GameTypeId)},
             {"OperationTypeId", static_cast<int>(r.level.OperationTypeId)},
             {"StarCount", r.level.StarCount},
             {"Level", r.level.Level},
             {"BestScore", r.level.BestScore},
             {"Coin", r.coin},
             {"Score", r.score}};
    if (r.hasVolumes) {
        out["SoundVolume"] = r.soundVolume;
        out["MusicVolume"] = r.musicVolume;
    }
    return out;
}

/// A token that differs from run to run, never 0 (the mark of a database that took none).
std::int32_t newToken() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    const auto token = static_cast<std::int32_t>(micros % std::numeric_limits<std::int32_t>::max());
    return token == 0 ? 1 : token;
}

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}
} // namespace

std::string PendingResults::Path() { return eng::Paths::data(FileName); }

std::optional<PendingResults::Batch> PendingResults::Read() {
    const std::string path = Path();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) eng::Log::error("Kept results " + path + " cannot be read: " + std::strerror(errno));
        return std::nullopt;
    }
    struct stat info {};
    std::string text;
    bool plain = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxBytes;
    if (plain) {
        text.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        text.resize(done);
    }
    ::close(fd);
    if (!plain) {
        eng::Log::error("Kept results " + path + " is not a plain file of results; left as it is");
        return std::nullopt;
    }
    try {
        const json file = json::parse(text);
        Batch batch;
        batch.token = whole(file, "token", 1, std::numeric_limits<std::int32_t>::max());
        for (const json& r : file.at("results")) batch.results.push_back(resultOf(r));
        return batch;
    } catch (const std::exception& e) {
        const std::string aside = path + ".corrupt";
        std::rename(path.c_str(), aside.c_str());
        eng::Log::error("Kept results " + path + " do not read as results (" + e.what() + "); kept the file as " +
                        aside);
        return std::nullopt;
    }
}

bool PendingResults::Write(const std::deque<RunResult>& results) {
    const std::string path = Path();
    json list = json::array();
    for (const RunResult& r : results) list.push_back(jsonOf(r));
    const std::string text = json{{"token", newToken()}, {"results", list}}.dump(1) + "\n";

    // Made fresh beside the file (whatever stood under that name goes first, a link included,
    // never what it points to), and renamed over it once it is whole and on disk.
    const std::string partial = path + ".part";
    ::unlink(partial.c_str());
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        eng::Log::error("Cannot write kept results " + partial + ": " + std::strerror(errno));
        return false;
    }
    const bool complete = writeAll(fd, text) && ::fsync(fd) == 0;
    const int saved = errno;
    ::close(fd);
    if (!complete || std::rename(partial.c_str(), path.c_str()) != 0) {
        eng::Log::error("Cannot write kept results " + path + ": " + std::strerror(complete ? errno : saved));
        ::unlink(partial.c_str());
        return false;
    }
    return true;
}

void PendingResults::Remove() { ::unlink(Path().c_str()); }
