// Text form of the user record.
#include "model/UserInfo.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Shortest text that reads back as the same float ("0.5", not "0.500000").
std::string shortest(float value) {
    char text[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return text;
}
} // namespace

std::string UserInfo::ToString() const {
    return "[UserInfo: Id=" + std::to_string(Id) + ", Gold=" + std::to_string(Gold) + ",UserName=" + UserName +
           ",BestScore=" + std::to_string(TotalScore) + ",SoundVolume=" + shortest(SoundVolume) +
           ",MusicVolume=" + shortest(MusicVolume) + ",AppRank=" + std::to_string(AppRank) + "]";
}
