// Days are counted from local midnight, so a parent's "today" is the child's.
#include "model/ProgressReport.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {
constexpr std::int64_t kDaySeconds = 86'400;

std::int64_t dayOf(std::int64_t at, std::int64_t utcOffset) {
    const std::int64_t local = at + utcOffset;
    return local >= 0 ? local / kDaySeconds : (local - kDaySeconds + 1) / kDaySeconds;
}

std::string shown(std::string asked) {
    for (const char* tail : {" = ?", "=?", " =?", "= ?"}) {
        const std::string t = tail;
        if (asked.size() > t.size() && asked.compare(asked.size() - t.size(), t.size(), t) == 0) {
            asked.resize(asked.size() - t.size());
            break;
        }
    }
    return asked;
}

std::int64_t median(std::vector<std::int64_t>& values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

struct Tally {
    int count = 0;
    std::int64_t latest = 0;
};

/// Questions by how often they were wrong, the latest first among equals.
std::vector<std::pair<std::pair<EnumGameType, std::string>, Tally>> ranked(
    const std::map<std::pair<EnumGameType, std::string>, Tally>& tallies) {
    std::vector<std::pair<std::pair<EnumGameType, std::string>, Tally>> list(tallies.begin(), tallies.end());
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        if (a.second.count != b.second.count) return a.second.count > b.second.count;
        return a.second.latest > b.second.latest;
    });
    return list;
}
} // namespace

ProgressReport ProgressReport::Build(const std::vector<AnswerRecord>& answers, std::int64_t now,
                                     std::int64_t utcOffset) {
    ProgressReport report;
    report.days.resize(kDays);
    const std::int64_t today = dayOf(now, utcOffset);
    std::vector<std::vector<std::int64_t>> times(kDays);
    std::map<std::pair<EnumGameType, std::string>, Tally> wrong, weekWrong;
    for (const AnswerRecord& a : answers) {
        const std::int64_t ago = today - dayOf(a.At, utcOffset);
        if (ago < 0 || ago >= kDays) continue;
        Day& day = report.days[static_cast<std::size_t>(kDays - 1 - ago)];
        ++day.answers;
        day.right += a.Right ? 1 : 0;
        times[static_cast<std::size_t>(kDays - 1 - ago)].push_back(std::max<std::int64_t>(0, a.Millis));
        if (ago < kWeekDays) {
            ++report.weekAnswers;
            report.weekRight += a.Right ? 1 : 0;
        }
        if (a.Right) continue;
        const auto key = std::make_pair(a.GameTypeId, shown(a.Asked));
        for (auto* tallies : {&wrong, ago < kWeekDays ? &weekWrong : nullptr}) {
            if (!tallies) continue;
            Tally& t = (*tallies)[key];
            ++t.count;
            t.latest = std::max(t.latest, a.At);
        }
    }
    for (std::size_t i = 0; i < times.size(); ++i) report.days[i].medianMillis = median(times[i]);
    for (const auto& [key, tally] : ranked(wrong)) {
        if (report.mostWrong.size() == kMostWrong) break;
        report.mostWrong.push_back({key.first, key.second, tally.count});
    }
    const auto week = ranked(weekWrong);
    if (!week.empty()) {
        report.weekHardestGame = week.front().first.first;
        report.weekHardest = week.front().first.second;
    }
    return report;
}

bool ProgressReport::empty() const {
    return std::all_of(days.begin(), days.end(), [](const Day& d) { return d.answers == 0; });
}

int ProgressReport::Percent(int part, int whole) {
    if (whole <= 0) return 0;
    return static_cast<int>((200LL * part + whole) / (2LL * whole));
}

