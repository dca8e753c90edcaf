// Reading and writing the side file of unstored results: plain files only, never through a
// link, and written whole beside it before it takes the file's place.
#include "storage/PendingResults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/platform/Paths.h"

using nlohmann::json;

namespace {
// A real side file holds a few results with their answers; anything larger is not one of ours.
constexpr off_t kMaxBytes = 8 << 20;

std::int32_t whole(const json& result, const char* key, std::int64_t low, std::int64_t high) {
    const json& value = result.at(key);
    if (!value.is_number_integer()) throw std::runtime_error(std::string(key) + " is not a whole number");
    const std::int64_t n = value.get<std::int64_t>();
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(high))
        throw std::runtime_error(std::string(key) + " is out of range");
    if (n < low || n > high) throw std::runtime_error(std::string(key) + " is out of range");
    return static_cast<std::int32_t>(n);
}

std::int64_t whole64(const json& value, const char* key) {
    const json& v = value.at(key);
    if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<std::uint64_t>() > INT64_MAX))
        throw std::runtime_error(std::string(key) + " is not a whole number in range");
    return v.get<std::int64_t>();
}

std::string text(const json& value, const char* key) {
    const json& v = value.at(key);
    if (!v.is_string()) throw std::runtime_error(std::string(key) + " is not text");
    return v.get<std::string>();
}

AnswerRecord answerOf(const json& a) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    AnswerRecord answer;
    answer.At = whole64(a, "At");
    answer.GameTypeId = static_cast<EnumGameType>(whole(a, "GameTypeId", lo, hi));
    answer.OperationTypeId = static_cast<EnumOperationType>(whole(a, "OperationTypeId", lo, hi));
    answer.Level = whole(a, "Level", lo, hi);
    answer.Asked = text(a, "Asked");
    answer.Given = text(a, "Given");
    if (!a.at("Right").is_boolean()) throw std::runtime_error("Right is not true or false");
    answer.Right = a.at("Right").get<bool>();
    answer.Millis = whole64(a, "Millis");
    return answer;
}

RunRecord runOf(const json& r) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    RunRecord run;
    run.At = whole64(r, "At");
    run.GameTypeId = static_cast<EnumGameType>(whole(r, "GameTypeId", lo, hi));
    run.OperationTypeId = static_cast<EnumOperationType>(whole(r, "OperationTypeId", lo, hi));
    run.Level = whole(r, "Level", lo, hi);
    run.Stars = whole(r, "Stars", 0, 3);
    run.Coins = whole(r, "Coins", lo, hi);
    run.Score = whole(r, "Score", lo, hi);
    run.Mistakes = whole(r, "Mistakes", lo, hi);
    run.Millis = whole64(r, "Millis");
    return run;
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
    // Files from before the record have neither.
    if (r.contains("Answers"))
        for (const json& a : r.at("Answers")) result.answers.push_back(answerOf(a));
    if (r.contains("Run")) result.run = runOf(r.at("Run"));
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
    if (!r.answers.empty()) {
        json answers = json::array();
        for (const AnswerRecord& a : r.answers)
            answers.push_back({{"At", a.At},
                               {"GameTypeId", static_cast<int>(a.GameTypeId)},
                               {"OperationTypeId", static_cast<int>(a.OperationTypeId)},
                               {"Level", a.Level},
                               {"Asked", a.Asked},
                               {"Given", a.Given},
                               {"Right", a.Right},
                               {"Millis", a.Millis}});
        out["Answers"] = answers;
    }
    if (r.run)
        out["Run"] = {{"At", r.run->At},
                      {"GameTypeId", static_cast<int>(r.run->GameTypeId)},
                      {"OperationTypeId", static_cast<int>(r.run->OperationTypeId)},
                      {"Level", r.run->Level},
                      {"Stars", r.run->Stars},
                      {"Coins", r.run->Coins},
                      {"Score", r.run->Score},
                      {"Mistakes", r.run->Mistakes},
                      {"Millis", r.run->Millis}};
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
    const std::string text = json{{"token", newToken()}, {"results", list}}.dump(1, ' ', false, json::error_handler_t::replace) + "\n";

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
